#include "AssetPackage/AssetBundle.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/IO/File.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Engine/Application/Application.h"
#include "FileSystem/Runtime/Files/FileNameTranslator.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Files/ProjectExtensionSettings.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Palomir
{

class FileSystem : public testing::Test
{
protected:
    void InitializeOn(RuntimePlatform platform) const
    {
        Environment& environment = Application::environment();
        environment.platform = platform;
        environment.persistentDataPath = root + "/files";
        environment.streamingAssetsPath = root + "/packed";
        PmrFileSystem::Initialize();
    }

    /// Writes a name table, scrambled when a key is given.
    void WriteNameTable(std::initializer_list<std::string_view> names, std::string_view key = {}) const
    {
        MemoryStream stream;
        BinaryWriter writer(stream);
        writer.WriteCount(names.size() / 2);
        for (const std::string_view name : names)
        {
            writer.WriteString(name);
        }
        Bytes bytes = stream.TakeBytes();
        if (!key.empty())
        {
            CryptoUtils::XORDecode(bytes, AsBytes(key));
        }
        folder.Write("packed/Android/names", AsText(bytes));
    }

    const TestSupport::TemporaryFolder folder;
    const std::string root = folder.path();
};

TEST_F(FileSystem, OnAndroidTheWritablePathIsTheParentWithItsSlash)
{
    InitializeOn(RuntimePlatform::Android);
    EXPECT_EQ(PmrFileSystem::appConfigDirectory, root + "/");
    EXPECT_EQ(PmrFileSystem::writableAssetBundlePath, root + "//Android");
    EXPECT_EQ(PmrFileSystem::GetUrl(PathType::writable, "a\\b"), "file://" + root + "/a/b");
    EXPECT_EQ(PmrFileSystem::GetUrl(PathType::streamingAssetsAssetBundle, "a"), root + "/packed/Android/a");
    EXPECT_EQ(PmrFileSystem::GetUrl(PathType::downloadOrCache, "a\\b"), "a\\b");
    EXPECT_TRUE(folder.Contains("PmrCache/UserPrefs"));

    PmrFileSystem::DumpPaths(true);
    EXPECT_THAT(folder.Read("PmrCache/path.txt"),
                testing::HasSubstr("\nstreamingAssetsAssetBundlePath:" + root + "/packed/Android\n"));
    PmrFileSystem::ClearCachePath();
    EXPECT_FALSE(folder.Contains("PmrCache"));
}

TEST_F(FileSystem, PathsAreDumpedNowhereWithoutACachePath)
{
    PmrFileSystem::cachePath.clear();
    const std::string working = Directory::GetCurrentDirectory();
    std::filesystem::current_path(root);
    PmrFileSystem::DumpPaths(true);
    std::filesystem::current_path(working);
    EXPECT_FALSE(folder.Contains("path.txt"));
}

TEST_F(FileSystem, ElsewhereItIsThePersistentPathAndIsSetOnlyOnce)
{
    PmrFileSystem::appConfigDirectory = "chosen";
    InitializeOn(RuntimePlatform::IOS);
    EXPECT_EQ(PmrFileSystem::appConfigDirectory, "chosen");
    EXPECT_EQ(PmrFileSystem::streamingAssetsUrl, "file://" + root + "/packed");
    EXPECT_EQ(PmrFileSystem::logPath, root + "/files/PmrCache/Log");
    PmrFileSystem::CreateWritableDir();
    EXPECT_TRUE(folder.Contains("files/iOS"));

    PmrFileSystem::logPath = "by hand";
    PmrFileSystem::Initialize();
    EXPECT_EQ(PmrFileSystem::logPath, "by hand");
}

TEST_F(FileSystem, OnTheWebThereIsNoCacheTree)
{
    InitializeOn(RuntimePlatform::WebGL);
    EXPECT_EQ(PmrFileSystem::cachePath, "");
    EXPECT_FALSE(folder.Contains("files"));
}

TEST_F(FileSystem, AnEditorUsesItsProjectSettings)
{
    std::filesystem::current_path(root);
    folder.Write(ProjectExtensionSettings::filePath, R"({"cachePath": "Scratch"})");
    InitializeOn(RuntimePlatform::WindowsEditor);
    EXPECT_EQ(PmrFileSystem::writablePath, Directory::GetCurrentDirectory() + "/LocalFile");
    EXPECT_TRUE(folder.Contains("Scratch/Log"));
}

TEST_F(FileSystem, ReadingDataWithoutALoaderRaises)
{
    EXPECT_THROW(PmrFileSystem::ReadAllText("any"), NullReferenceError);
}

TEST_F(FileSystem, TheNameTableIsReadByTheProcessorInstalledAtThatMoment)
{
    InitializeOn(RuntimePlatform::Android);
    const auto processor = New<ObscureFileProcessor>();
    WriteNameTable({"hero", "plain"});
    processor->Initialize("names", "key");
    EXPECT_EQ(processor->ProcessFileName("hero"), "plain");

    PmrFileSystem::setFileProcessor(processor);
    WriteNameTable({"boss", "scrambled"}, "key");
    processor->Initialize("names", "key");
    EXPECT_EQ(processor->ProcessFileName("boss"), "scrambled");
    EXPECT_EQ(processor->ProcessFileName("hero"), "hero");
}

TEST_F(FileSystem, AMissingOrBadNameTableLeavesTheOldOne)
{
    const TestSupport::LogCapture log;
    InitializeOn(RuntimePlatform::Android);
    WriteNameTable({"a", "1"});
    FileNameTranslator::Initialize("names");

    FileNameTranslator::Initialize("none");
    EXPECT_THAT(log.errors(),
                testing::ElementsAre("Load fileLookupName Exception " + root + "/packed/Android/none data is null."));
    WriteNameTable({"b", "1", "b", "2"});
    EXPECT_THROW(FileNameTranslator::Initialize("names"), DuplicateKeyError);
    EXPECT_EQ(FileNameTranslator::Translate("a"), "1");
}

TEST_F(FileSystem, TheObscureProcessorHashesNamesAndUnscramblesContent)
{
    const TestSupport::LogCapture log;
    const std::string digestOfAbc = "900150983cd24fb0d6963f7d28e17f72";
    Application::environment().identifier = "c";
    const auto processor = New<ObscureFileProcessor>();
    processor->Initialize("none", "bc");
    EXPECT_EQ(processor->MD5HashFileName("a"), digestOfAbc);
    EXPECT_EQ(processor->ProcessAppConfigName("ab"), digestOfAbc);
    EXPECT_EQ(processor->MD5HashFileName(""), "");
    FileNameTranslator::isMakeMD5Hash = false;
    EXPECT_EQ(processor->MD5HashFileName("a"), "a");

    EXPECT_EQ(processor->ProcessFileContent("\x03\x03\x04"), "a`f");
    Bytes secret = ToBytes("secret");
    CryptoUtils::XORDecode(secret, std::string_view("c"));
    EXPECT_EQ(processor->ProcessFileContentWithBundleIdKey(secret), "secret");
    EXPECT_FALSE(processor->ProcessFile(folder.PathOf("none"), secret));
    EXPECT_TRUE(secret.empty());
}

TEST_F(FileSystem, EachProcessorLoadsTheBundlesThatItStores)
{
    InitializeOn(RuntimePlatform::Android);
    Bytes bundle = BundleArchive::Write({{.path = "Assets/note.txt", .content = AsBytes("hello")}});
    folder.Write("packed/Android/notes", AsText(bundle));
    CryptoUtils::XORDecode(bundle, AsBytes("key"));
    folder.Write("packed/Android/x1", AsText(bundle));
    WriteNameTable({"notes", "x1"});
    const Ref<IFileProcessor> obscure = New<ObscureFileProcessor>();
    obscure->Initialize("names", "key");

    for (const Ref<IFileProcessor>& processor : {PmrFileSystem::fileProcessor(), obscure})
    {
        const Ref<AssetBundle> loaded = processor->LoadEncodeABFromStreamingAssets("notes");
        EXPECT_EQ(loaded->LoadAsset("Assets/note.txt")->name(), "note");
        EXPECT_FALSE(loaded->LoadAsset("Assets/none.txt"));
    }
    EXPECT_EQ(obscure->GetStreamingAssetABOffset("notes"), 3u);
}

} // namespace Palomir
