#include "Base/Errors.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/SceneObject.h"
#include "FileSystem/Runtime/Files/DirectoryTools.h"
#include "FileSystem/Runtime/Files/FileTools.h"
#include "FileSystem/Runtime/Files/PathTools.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir
{

using testing::ElementsAre;

TEST(PathTools, TheExtensionComesFromTheLastComponentOnly)
{
    EXPECT_EQ(PathTools::GetExName("dir/a.b.txt"), "txt");
    EXPECT_EQ(PathTools::GetExName("dir\\a.txt"), "txt");
    for (const char* path : {"dir/README", "dir.d/file", "dir.d\\file", "dir/a.", "a.txt"})
    {
        EXPECT_EQ(PathTools::GetExName(path), std::nullopt) << path;
    }
    EXPECT_EQ(PathTools::GetFirstMatch("ab12", "\\d+"), "12");
    EXPECT_EQ(PathTools::GetFirstMatch("ab12", "\\d*"), std::nullopt);
    EXPECT_EQ(PathTools::ConcatDirectoryFromFile("a", "b", "c/d.txt"), "a/b/c");
}

class FileTree : public testing::Test
{
protected:
    FileTree()
    {
        for (const char* file : {"z.txt", "a/b.txt", "a/c.png", "a/deep/README"})
        {
            folder.Write(std::string("data/") + file, file);
        }
    }

    static size_t CountFiles(const std::string& path)
    {
        return Directory::GetFiles(path, SearchOption::AllDirectories).size();
    }

    TestSupport::LogCapture log;
    const TestSupport::TemporaryFolder folder;
    const std::string data = folder.PathOf("data");
};

TEST_F(FileTree, ListingsGiveADirectorysOwnFilesFirst)
{
    EXPECT_THAT(FileTools::GetAllFiles(data, "txt").value(), ElementsAre(data + "/z.txt", data + "/a/b.txt"));
    EXPECT_THAT(FileTools::GetAllFilesExcept(data, {"txt", "png"}), ElementsAre(data + "/a/deep/README"));
    EXPECT_EQ(FileTools::GetAllFileInfos(data, "").value().size(), 4u);
    EXPECT_FALSE(FileTools::GetAllFileInfos(data + "/none", ""));
}

TEST_F(FileTree, WritesCreateTheirDirectoryAndMissingSourcesAreLogged)
{
    const std::string path = data + "/new/file";
    FileTools::AppendAllText(path, "abc");
    FileTools::SaveBytes(path, FileMode::OpenOrCreate, AsBytes("X"));
    FileTools::CopyFile(path, data + "/other/copy");
    EXPECT_EQ(FileTools::ReadFileText(data + "/other/copy"), "Xbc");

    FileTools::DeleteFile(path);
    EXPECT_EQ(FileTools::ReadFileText(path), "");
    FileTools::CopyFile(path, data + "/z.txt");
    EXPECT_THAT(log.errors(),
                ElementsAre("unable to load file " + path, path + " copy failed, check the file is exit?"));
}

TEST_F(FileTree, CopyingComparesWholeComponentsAndSkipsAsTold)
{
    EXPECT_THAT([&] { DirectoryTools::CopyDirectory(data, data + "/a/inner"); },
                testing::ThrowsMessage<Error>("dont not copty parent dir to child dir"));
    DirectoryTools::CopyDirectory(data, data + "2", {"/deep"}, {".png"});
    EXPECT_EQ(folder.Read("data2/a/b.txt"), "a/b.txt");
    EXPECT_EQ(CountFiles(data + "2"), 2u);
    EXPECT_THAT(log.messages(), ElementsAre("skip dir " + data + "/a/deep"));
}

TEST_F(FileTree, CleaningRemovesFilesAndThenEmptyDirectories)
{
    DirectoryTools::CleanDirectory(data, {"c.png"});
    EXPECT_EQ(CountFiles(data), 1u);
    EXPECT_TRUE(folder.Contains("data/a/deep"));

    DirectoryTools::CreateDirectory(data + "/x/y");
    DirectoryTools::CleanAllEmptyDirectory(data);
    EXPECT_THAT(Directory::GetDirectories(data, SearchOption::AllDirectories), ElementsAre(data + "/a"));
}

TEST_F(FileTree, TheCleanupRoutineSpreadsOverFrames)
{
    SceneObject::Create()->AddComponent<Behaviour>()->StartRoutine(DirectoryTools::CleanupDirectory(data, 2));
    for (const size_t left : {4u, 3u, 1u, 0u})
    {
        EXPECT_EQ(CountFiles(data), left);
        TestSupport::StepFrame();
    }
}

} // namespace Palomir
