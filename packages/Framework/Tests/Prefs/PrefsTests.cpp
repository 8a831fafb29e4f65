/*
 * Checks how preferences are kept, both in text files of key:value lines and, on WebGL, in the
 * stored settings. The fixture points the static preference paths into a temporary folder, so the
 * application file and the named files land there too. Most checks compare an object in memory
 * with the bytes on disk or with a second object that loads the same file, because a change can
 * reach one and not the other.
 */
#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Engine/Application/Application.h"
#include "Engine/Application/StoredSettings.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Framework/Runtime/Prefs/GenericPrefsFile.h"
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"
#include "Framework/Runtime/Prefs/PmrPrefsFileManager.h"
#include "Framework/Runtime/Prefs/WebGLPrefsFile.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <sys/resource.h>

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

namespace Palomir
{
namespace
{

using Names = std::vector<std::string>;

struct Prefs : testing::Test
{
    Prefs()
    {
        Application::environment().persistentDataPath = folder.path();
        PmrFileSystem::appPrefsPath = folder.PathOf("App");
        PmrFileSystem::userPrefsPath = folder.PathOf("User");
    }

    // Loads the file anew on each call, so a value read through a fresh Open() was really saved
    // and does not come from another object's memory.
    Ref<GenericPrefsFile> Open() const
    {
        const auto file = New<GenericPrefsFile>();
        file->Load(folder.PathOf("Prefs.txt"));
        return file;
    }

    TestSupport::TemporaryFolder folder;
};

TEST_F(Prefs, EveryChangeRewritesTheFileUnlessAutomaticSavingIsOff)
{
    const auto file = Open();
    // Keys are trimmed, so " a " is stored as "a"; a key that is blank after trimming is dropped
    // without an error.
    file->SetInt(" a ", 5);
    file->SetFloat("b", 0.1f);
    file->SetString(" ", "ignored");
    EXPECT_EQ(folder.Read("Prefs.txt"), "a:5\r\nb:0.1\r\n");
    file->DeleteKey("a");
    EXPECT_EQ(Open()->GetInt("a", 7), 7);

    file->setAutoSave(false);
    file->DeleteAll();
    // With automatic saving off, DeleteAll empties only the memory. The old 0.1 stays on disk
    // until Save.
    EXPECT_EQ(Open()->GetFloat("b"), 0.1f);
    file->Save();
    EXPECT_FALSE(Open()->HasKey("b"));
}

TEST_F(Prefs, JsonAndQuotesSurviveAReload)
{
    const Names names{"a:b", "two\nlines"};
    Open()->SetValue("names", names);
    Open()->SetString("\"quoted\"", "\"text\"");
    Open()->SetString("quoted", "");

    EXPECT_EQ(Open()->GetValue("names", Names()), names);
    EXPECT_EQ(Open()->GetString("\"quoted\""), "\"text\"");
    // An empty stored text cannot give an int, so the default comes back just as for a missing
    // key. The quoted key beside it stays a separate entry.
    EXPECT_EQ(Open()->GetValue("quoted", 3), 3);
    EXPECT_EQ(Open()->GetValue("missing", 4), 4);
}

TEST_F(Prefs, APairThatWouldNotReadBackIsRefusedAndChangesNothing)
{
    const auto file = Open();
    file->SetString("key", "old");
    // Stored as they are, these would come back changed: the line break would start a second pair,
    // the padding would be lost, \xFF is not valid UTF-8, and the colon in a key would move the
    // split from "a:b" to "a".
    const std::pair<const char*, const char*> pairs[] = {{"key", "a\nkey:b"}, {"key", " padded"}, {"key", "\xFF"},
                                                         {"a:b", "c"},        {"#key", "a"},      {"a\rb", "c"},
                                                         {"@rawdata", "a"},   {"@rawdata2", ""}};
    for (const auto& [key, value] : pairs)
    {
        EXPECT_THROW(file->SetString(key, value), ArgumentError) << key << value;
    }
    // Saving once more shows that the refused pairs left nothing in memory either.
    file->Save();
    EXPECT_EQ(folder.Read("Prefs.txt"), "key:old\r\n");
}

TEST_F(Prefs, ASaveNeverWritesIntoTheOldFile)
{
    const auto file = Open();
    file->SetInt("a", 1);
    // Holds the first file open across the second save. Had the save written in place, the read
    // below would find a:2; it finds a:1 because a new file took over the name.
    std::ifstream oldFile(folder.PathOf("Prefs.txt"));
    file->SetInt("a", 2);

    std::string line;
    oldFile >> line;
    EXPECT_EQ(line, "a:1");
}

TEST_F(Prefs, ReadAndWriteErrorsReachTheCaller)
{
    const auto file = Open();
    file->SetInt("kept", 1);
    folder.Write("Broken.txt", "a:1\na:2\nb:3\n");
    EXPECT_THROW(file->Load(folder.PathOf("Broken.txt")), DuplicateKeyError);
    // The failed load must leave both the entries and the write path alone, so this change still
    // goes to Prefs.txt beside "kept".
    file->SetInt("added", 2);
    EXPECT_EQ(folder.Read("Prefs.txt"), "kept:1\r\nadded:2\r\n");
    EXPECT_EQ(folder.Read("Broken.txt"), "a:1\na:2\nb:3\n");

    // Prefs.txt is a regular file, so nothing can be created below it. Unlike a full disk, this
    // error is thrown to the caller.
    file->setWritePath(folder.PathOf("Prefs.txt/Below.txt"));
    EXPECT_THROW(file->SetInt("a", 1), IOError);
}

TEST_F(Prefs, ASaveThatFindsTheDiskFullIsAWarningAndKeepsTheOldFile)
{
    const TestSupport::LogCapture log;
    const auto file = Open();
    file->SetInt("a", 1);

    // A write past the file size limit raises SIGXFSZ, which ends the process by default. Once
    // ignored, the write fails with an error instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original = {};
    getrlimit(RLIMIT_FSIZE, &original);
    // Two bytes are too few for even the five of "a:2\r\n", so both saves below fail. Only the
    // soft limit is lowered, which lets the original be restored.
    const rlimit full = {2, original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_NO_THROW(PmrAppPrefs::setAppOpenCount(7));
    EXPECT_NO_THROW(file->SetInt("a", 2));
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_EQ(file->GetInt("a", 0), 2);
    EXPECT_EQ(PmrAppPrefs::appOpenCount(), 7);
    EXPECT_EQ(folder.Read("Prefs.txt"), "a:1\r\n");
    EXPECT_EQ(log.Count("The preferences were not saved"), 2);
    EXPECT_THAT(Directory::GetFiles(folder.path()), testing::ElementsAre(folder.PathOf("Prefs.txt")));
}

TEST_F(Prefs, TheApplicationFileTakesTheSavingSwitchOnlyWhenItIsMade)
{
    // Has to be written before the first access, which makes the preferences object and loads this
    // file. Turning autoSave off afterwards no longer affects that object, so the group version is
    // still saved.
    folder.Write("App/AppPrefs.txt", "PmrAppPrefs.appOpenCount:4\r\n");
    EXPECT_EQ(PmrAppPrefs::appOpenCount(), 4);
    PmrAppPrefs::autoSave = false;
    PmrAppPrefs::SetResourceGroupVersion(2, 9);
    EXPECT_EQ(folder.Read("App/AppPrefs.txt"),
              "PmrAppPrefs.appOpenCount:4\r\nPmrAppPrefs.resourceGroupVersion_2:9\r\n");
}

TEST_F(Prefs, NamedFilesAreMadeOnceByTheCreaterAndStayInTheirFolder)
{
    PmrPrefsFileManager::GetFile("Options")->SetInt("x", 1);
    EXPECT_EQ(folder.Read("User/Options.txt"), "x:1\r\n");
    EXPECT_THROW(PmrPrefsFileManager::GetFile("../Options"), ArgumentError);

    PmrPrefsFileManager::setCreater([]() -> Ref<IPmrPrefsFile> { return New<WebGLPrefsFile>(); });
    // "Options" already exists and keeps its type; only names asked for after the change go
    // through the new creater.
    EXPECT_TRUE(PmrPrefsFileManager::GetFile("Options").Is<GenericPrefsFile>());
    EXPECT_TRUE(PmrPrefsFileManager::GetFile("Other").Is<WebGLPrefsFile>());
}

TEST_F(Prefs, OnWebGLTheStoredSettingsHoldThemUnderPrefixedKeys)
{
    Application::environment().platform = RuntimePlatform::WebGL;
    // A key is stored as the file's name, two underscores and the key itself, so "volume" of
    // "Options" is found under "Options__volume".
    folder.Write(Path::GetFileName(StoredSettings::filePath()), R"({"floats": {"Options__volume": 0.5}})");
    const auto options = PmrPrefsFileManager::GetFile("Options");
    EXPECT_EQ(options->GetFloat("volume"), 0.5f);

    options->SetInt("x", 1);
    // Replaces the int under the same key, which is why GetInt falls back to -1. The application's
    // own "x" carries no prefix and so does not collide with it.
    options->SetValue("x", Names{"a"});
    PmrAppPrefs::SetInt("x", 2);
    EXPECT_EQ(options->GetValue("x", Names()), Names{"a"});
    EXPECT_EQ(options->GetInt("x", -1), -1);
    EXPECT_EQ(StoredSettings::GetInt("x"), 2);
    EXPECT_THAT(TestSupport::ReadFile(StoredSettings::filePath()), testing::HasSubstr("Options__x"));

    options->DeleteKey("x");
    EXPECT_FALSE(options->HasKey("x"));
    EXPECT_THROW(options->DeleteAll(), NotImplementedError);
}

} // namespace
} // namespace Palomir
