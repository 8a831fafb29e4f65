#include "Base/IO/File.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

struct FolderLoader : IPmrDataFileLoader
{
    Bytes ReadAllBytes(const std::string& assetPath) override { return File::ReadAllBytes(folder.PathOf(assetPath)); }
    std::string ReadAllText(const std::string& assetPath) override { return folder.Read(assetPath); }

    TestSupport::TemporaryFolder folder;
};

class AssetPathLookup : public testing::Test
{
protected:
    AssetPathLookup()
    {
        PmrFileSystem::SetConfigFileLoader(loader);
        table->AddAssetPath("icons", "UI/Icons/sword.png", true);
    }

    ~AssetPathLookup() override { PmrFileSystem::SetConfigFileLoader(nullptr); }

    static std::optional<std::string> Lookup(std::string_view tag, std::string_view key)
    {
        return PmrAssetPathLookup::Instance()->LookupAssetPath(tag, key);
    }

    TestSupport::LogCapture log;
    const Ref<FolderLoader> loader = New<FolderLoader>();
    const std::string path = loader->folder.PathOf(PmrAssetPathLookup::filePath);
    const Ref<PmrAssetPathLookupData> table = New<PmrAssetPathLookupData>();
};

TEST_F(AssetPathLookup, AnswersFromTheFileThatAToolWrote)
{
    table->AddAssetPath("icons", "UI/图标/axe.png", true);
    table->AddAssetPath("music", "Audio/theme.ogg", false);
    EXPECT_THROW(table->AddAssetPath("icons", "Other/sword.jpg", true), DuplicateKeyError);
    table->Write(path);

    EXPECT_EQ(Lookup("icons", "sword"), "UI/Icons/sword");
    EXPECT_EQ(Lookup("icons", "sword"), "UI/Icons/sword") << "from the cache";
    EXPECT_EQ(Lookup("music", "theme.ogg"), "Audio/theme.ogg");
    EXPECT_EQ(Lookup("icons", "axe"), std::nullopt);
    EXPECT_EQ(Lookup("unknown", "axe"), "axe");
}

TEST_F(AssetPathLookup, AMissingFileFailsOnlyTheFirstCaller)
{
    EXPECT_THROW(Lookup("icons", "sword"), FileNotFoundError);
    table->Write(path);
    EXPECT_EQ(Lookup("icons", "sword"), "sword");
    PmrAssetPathLookup::LoadAll();
    EXPECT_EQ(Lookup("icons", "sword"), "UI/Icons/sword");
}

TEST_F(AssetPathLookup, AFileOfAnotherVersionOrWithoutTagsChangesNothing)
{
    table->Write(path);
    PmrAssetPathLookup::LoadAll();
    New<PmrAssetPathLookupData>()->Write(path);
    PmrAssetPathLookup::LoadAll();
    PmrAssetPathLookupData::s_FileVersion = 3;
    PmrAssetPathLookup::LoadAll();

    EXPECT_THAT(log.errors(),
                testing::ElementsAre(Format("File version not match 0 3 {0}", PmrAssetPathLookup::filePath)));
    EXPECT_EQ(Lookup("icons", "sword"), "UI/Icons/sword");
}

} // namespace
} // namespace Palomir
