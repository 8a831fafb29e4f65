/*
 * Writes sprite lookup files into a temporary folder and reads them back through the sprite
 * config, checking what it answers afterwards. A file carries the version that was current when it
 * was written, and reading compares that with the version current now, so the order of setting a
 * version, writing and reading matters. The atlas and the animations are separate files with
 * versions of their own. Icons take another way, through the asset path lookup that the file
 * system's loader provides.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"
#include "GUI/Runtime/Sprites/SpriteConfig.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using testing::HasSubstr;

struct SpriteLookups : testing::Test
{
    SpriteLookups()
    {
        // Has to precede any writing, as the files are stamped with it.
        SpriteData::s_FileVersion = 3;
        atlas->AddSprite("sword", "icons/items");
        atlas->AddSprite("shield", "icons/gear");
        animations->AddSpriteAnimation("flame", {"<quad size=32 ani={0} />", "Fx/flame.asset"});
    }

    // The versions are static and would carry over into later tests. The animation version is put
    // back as well, because one test changes it.
    ~SpriteLookups() override
    {
        SpriteData::s_FileVersion = 0;
        SpriteAnimationLookup::s_FileVersion = 1;
    }

    Ref<SpriteConfig> config = SpriteConfig::Instance();
    // Declared before the two paths, whose initializers use it.
    TestSupport::TemporaryFolder folder;
    TestSupport::LogCapture log;
    Ref<SpriteData> atlas = New<SpriteData>();
    Ref<SpriteAnimationLookup> animations = New<SpriteAnimationLookup>();
    std::string atlasPath = folder.PathOf("atlas.bytes");
    std::string animationPath = folder.PathOf("animations.bytes");
};

TEST_F(SpriteLookups, AWrittenAtlasAnswersPathsByNameAndExtensionFromItsCache)
{
    ASSERT_TRUE(SpriteConfig::WriteSpriteAtlas(*atlas, atlasPath));
    ASSERT_TRUE(config->ReadSpriteAtlas("", atlasPath));
    const Ref<SpriteData> read = config->GetSpriteData();
    // The second round asks for a path that has already been built and must get the same answer.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(read->LookupSprite("sword", ".png"), "icons/items/sword.png");
    }
    // The second extension gets its own path, not the first one's.
    EXPECT_EQ(read->LookupSprite("sword", ".jpg"), "icons/items/sword.jpg");
    EXPECT_EQ(read->LookupSprite("shield", ""), "icons/gear/shield");
    EXPECT_EQ(read->LookupSprite("axe", ".png"), std::nullopt);
    // Still just the two sprites: neither the extra extension nor the failed search for "axe" has
    // added an entry.
    EXPECT_EQ(read->assetDirectory()->size(), 2u);
}

TEST_F(SpriteLookups, AFileOfAnotherVersionIsRefusedWithALogLineAndAnswersNothing)
{
    SpriteConfig::WriteSpriteAtlas(*atlas, atlasPath);
    SpriteConfig::WriteSpriteAnimation(*animations, animationPath);
    // Raised after writing, so the files hold 3 and 1 while the reader now expects 4 and 2. The
    // log line names the file's number first.
    SpriteData::s_FileVersion = 4;
    SpriteAnimationLookup::s_FileVersion = 2;

    EXPECT_FALSE(config->ReadSpriteAtlas("", atlasPath));
    EXPECT_FALSE(config->ReadSpriteAnimation("", animationPath));
    EXPECT_EQ(log.Count("File version not match 3 4 " + atlasPath), 1);
    EXPECT_EQ(log.Count("File version not match 1 2 " + animationPath), 1);
    EXPECT_EQ(config->GetSpriteData()->LookupSprite("sword", ".png"), std::nullopt);
    EXPECT_EQ(config->LookupSpriteAnimation("flame"), nullptr);
}

TEST_F(SpriteLookups, AnimationsAreFoundByNameOnceALookupHasBeenRead)
{
    // Before any lookup has been read, a search answers with a null pointer instead of raising.
    EXPECT_EQ(config->LookupSpriteAnimation("flame"), nullptr);
    SpriteConfig::WriteSpriteAnimation(*animations, animationPath);
    ASSERT_TRUE(config->ReadSpriteAnimation("", animationPath));
    const SpriteAnimationLookupData* flame = config->LookupSpriteAnimation("flame");
    ASSERT_NE(flame, nullptr);
    EXPECT_EQ(flame->assetPath, "Fx/flame.asset");
    EXPECT_EQ(flame->richtext_fmt, "<quad size=32 ani={0} />");
    EXPECT_EQ(config->LookupSpriteAnimation("spark"), nullptr);
}

/// A file of the sprite lookup's layout with a chosen count and names.
void WriteAtlasFile(const std::string& path, int count, const std::vector<std::string>& names)
{
    const auto file = New<PmrBinaryDataFileWritter>(path);
    PmrBinaryDataFileWritter& writer = *file;
    writer.Write(SpriteData::s_FileVersion);
    // Written as given, whatever the number of names, so that a test can make the two disagree.
    writer.Write(count);
    for (const std::string& name : names)
    {
        writer.Write(std::optional<std::string_view>(name));
        writer.Write(std::optional<std::string_view>("dir"));
    }
    writer.Close();
}

TEST_F(SpriteLookups, ARepeatedNameOrAFalseCountRaisesAndLeavesWhatWasReadHeld)
{
    WriteAtlasFile(atlasPath, 3, {"a", "b", "a"});
    // The entries before the repeated "a" have been taken in by then, so "b" still answers after
    // the exception.
    EXPECT_THROW(config->ReadSpriteAtlas("", atlasPath), DuplicateKeyError);
    EXPECT_EQ(config->GetSpriteData()->LookupSprite("b", ""), "dir/b");

    // A count far beyond the bytes left reserves only what they can hold, then fails on the missing entries (here on
    // the closing mark, read as a text).
    WriteAtlasFile(atlasPath, 1 << 30, {"a"});
    EXPECT_THROW(config->ReadSpriteAtlas("", atlasPath), Error);
    EXPECT_EQ(config->GetSpriteData()->LookupSprite("a", ""), "dir/a");

    WriteAtlasFile(atlasPath, 0, {});
    EXPECT_TRUE(config->ReadSpriteAtlas("", atlasPath));
    // An empty file reads well but leaves no directory at all, so callers must expect null here
    // and not an empty map.
    EXPECT_EQ(config->GetSpriteData()->assetDirectory(), nullptr);
    // A missing file raises, whereas one of another version returns false and logs a line.
    EXPECT_THROW(config->ReadSpriteAtlas("", folder.PathOf("missing.bytes")), FileNotFoundError);
}

// Serves configuration files from a folder of its own, by joining the asked path to it.
struct FolderLoader : IPmrDataFileLoader
{
    Bytes ReadAllBytes(const std::string& assetPath) override { return File::ReadAllBytes(folder.PathOf(assetPath)); }
    std::string ReadAllText(const std::string& assetPath) override { return folder.Read(assetPath); }

    TestSupport::TemporaryFolder folder;
};

TEST_F(SpriteLookups, IconsAreLookedUpInTheAssetPathLookupNeverInTheAtlas)
{
    const auto loader = New<FolderLoader>();
    PmrFileSystem::SetConfigFileLoader(loader);
    const auto table = New<PmrAssetPathLookupData>();
    table->AddAssetPath("icons", "UI/Icons/axe.png", true);
    // Written under the path the lookup asks for, and before the first search needs it.
    table->Write(loader->folder.PathOf(PmrAssetPathLookup::filePath));
    SpriteConfig::WriteSpriteAtlas(*atlas, atlasPath);
    // The atlas is loaded and knows "sword", so the plain "sword" returned below shows that it was
    // not consulted: its own path would begin with "icons/items".
    config->ReadSpriteAtlas("", atlasPath);

    EXPECT_EQ(config->LookupSprite("icons", "axe"), "UI/Icons/axe");
    EXPECT_EQ(config->LookupSprite("items", "sword"), "sword");
    // The loader is held globally and would otherwise still serve this test's folder to later
    // ones.
    PmrFileSystem::SetConfigFileLoader(nullptr);
}

} // namespace
} // namespace Palomir

namespace Palomir
{
namespace
{

/// The fuzzer's seeds hold a byte that picks the reader and the version, then a whole file.
TEST(SpriteLookupSeeds, AreFilesThatReadWhole)
{
    TestSupport::TemporaryFolder folder;
    const std::string seeds = std::string(PMR_SOURCE_FOLDER) + "/Fuzz/Seeds/SpriteLookups/";
    // The config reads from a path, so the rest of the seed is copied to a file of its own. The
    // seed must hold at least one byte, as the size minus one would wrap around on an empty one.
    const auto readWithoutItsFirstByte = [&](const std::string& name) {
        const Bytes bytes = File::ReadAllBytes(seeds + name);
        const std::string path = folder.PathOf(name);
        File::WriteAllBytes(path, ByteSpan(bytes.data() + 1, bytes.size() - 1));
        return path;
    };
    // No fixture sets the versions here, so the seeds must carry the numbers that the statics hold
    // outside it, or the read is refused.
    ASSERT_TRUE(SpriteConfig::Instance()->ReadSpriteAtlas("", readWithoutItsFirstByte("atlas")));
    EXPECT_EQ(SpriteConfig::Instance()->GetSpriteData()->LookupSprite("a", ".png"), "dir/a.png");
    ASSERT_TRUE(SpriteConfig::Instance()->ReadSpriteAnimation("", readWithoutItsFirstByte("animations")));
    ASSERT_NE(SpriteConfig::Instance()->LookupSpriteAnimation("a"), nullptr);
    EXPECT_EQ(SpriteConfig::Instance()->LookupSpriteAnimation("a")->assetPath, "Fx/a.asset");
}

} // namespace
} // namespace Palomir
