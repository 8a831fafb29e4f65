/*
 * Starts PmrFileLog in a temporary folder and checks which lines reach its file, which older files
 * it removes, and what happens when the file cannot be opened or written. Lines come in through
 * both EngineLog and PmrDebug. The fixture fixes the clock before a log starts, because the file's
 * name is made from the start time.
 */
#include "Base/IO/File.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Core/Runtime/Logging/PmrFileLog.h"
#include "Core/Runtime/Logging/WebRequestLogger.h"
#include "Core/Tests/TestApplication.h"
#include "Engine/Application/Application.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Palomir
{
namespace
{

using namespace TestSupport;

class FileLog : public testing::Test
{
protected:
    // Must agree with k_FileName, which spells out this date and time.
    FileLog() { DateTime::SetNow(DateTime(2026, 1, 31, 9, 5, 7)); }

    /// The higher the number, the older the file.
    void WriteOldFiles(std::string_view pattern, int count) const
    {
        for (int i = 0; i < count; ++i)
        {
            // Sets each file one hour further back than the one before, so that age, and not the
            // order of names, decides which is the oldest.
            const auto time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(i);
            std::filesystem::last_write_time(folder.Write(Format(pattern, i), ""), time);
        }
    }

    static constexpr std::string_view k_FileName = "PmrLog_2026-01-31_09-05-07.txt";

    LogCapture log;
    TemporaryFolder folder;
    std::string path = folder.PathOf("PmrLog.log");
};

TEST_F(FileLog, WritesWhatTheLevelAndTheSwitchAllowUntilQuit)
{
    TestApplication::Create();
    // Level 2 lets warnings and exceptions through and holds back information lines.
    PmrFileLog::Initialize(path, 2, true);
    EngineLog::Info("below");
    EngineLog::Warning("warning");
    EngineLog::Write(LogType::Exception, "error", "trace");
    PmrFileLog::UpdateParams(1, false);
    EngineLog::Error("off");
    // A second start keeps the first file and ignores the new path, but turns writing on again, so
    // the next line lands in the same file.
    PmrFileLog::Initialize(folder.PathOf("Other"), 1, true);
    PmrDebug::Log("again");
    Application::NotifyQuit();
    PmrDebug::Log("closed");
    // The exception stands between two rules of 117 dashes, with its stack trace below the
    // message. Plain lines have no rules.
    EXPECT_EQ(folder.Read(k_FileName), Format("warning\n{0}\nerror\ntrace\n{0}\nagain\n", std::string(117, '-')));
    EXPECT_EQ(PmrFileLog::LogFilePath(), folder.PathOf(k_FileName));
}

TEST_F(FileLog, DeletesOnlyItsOwnOldestFile)
{
    WriteOldFiles("PmrLog_{0}.txt", 25);
    WriteOldFiles("Notes{0}.txt", 30);
    WriteOldFiles("PmrLog_{0}.zip", 30);
    PmrFileLog::Initialize(path, 0, true);
    EXPECT_FALSE(folder.Contains("PmrLog_24.txt"));
    // 25 + 30 + 30 files are written, one is deleted and the new log is added, which leaves 85.
    // One start removes one file, even with more than twenty old ones.
    EXPECT_EQ(Directory::GetFiles(folder.path()).size(), 85u);
}

TEST_F(FileLog, KeepsTwentyOldFilesAndReportsAFileItCannotOpen)
{
    WriteOldFiles("PmrLog_{0}.txt", 20);
    // A folder that already has the log's name makes opening the file fail. GetFiles does not
    // count it, so the twenty old files are all that is found.
    Directory::Create(folder.PathOf(k_FileName));
    PmrFileLog::Initialize(path, 0, true);
    PmrDebug::Log("dropped");
    EXPECT_EQ(Directory::GetFiles(folder.path()).size(), 20u);
    EXPECT_EQ(log.Count("LogOutPutThread Init Exception:"), 1);
}

// Neither the line that the file cannot keep nor the file's own failure reaches the file, and the player's terminal,
// which takes the console over, hides warnings and hears no line that arises while it is being told one: the standard
// error stream has to show both.
TEST_F(FileLog, AFullDiskIsToldOnStandardError)
{
    TestApplication::Create();
    // On Linux each write to /dev/full fails for lack of space, and the link leads the log's
    // writes there.
    std::filesystem::create_symlink("/dev/full", folder.PathOf(k_FileName));
    PmrFileLog::Initialize(path, 0, true);
    testing::internal::CaptureStderr();
    EngineLog::Warning("The preferences were not saved");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, testing::HasSubstr(
                            "The preferences were not saved\nDiskFullError: Not enough space to save the file."));
    EXPECT_TRUE(log.Contains("The preferences were not saved"));
}

TEST_F(FileLog, ARunThatStartsSwitchedOffNeverHasAFile)
{
    PmrFileLog::Initialize(path, 0, false);
    // The first start decides: switching on later does not create the file. The uploader exists
    // all the same.
    PmrFileLog::Initialize(path, 0, true);
    PmrDebug::Log("line");
    EXPECT_TRUE(Directory::GetFiles(folder.path()).empty());
    EXPECT_TRUE(WebRequestLogger::hasInstance());
}

TEST_F(FileLog, TheWebPlatformHasNoFile)
{
    // Has to be set before Initialize, which chooses by platform whether to make a file.
    Application::environment().platform = RuntimePlatform::WebGL;
    PmrFileLog::Initialize(path, 0, true);
    EXPECT_TRUE(Directory::GetFiles(folder.path()).empty());
}

TEST_F(FileLog, AMissingFolderReachesTheCaller)
{
    // Unlike a file that cannot be opened, which is only logged, a missing folder is thrown to the
    // caller.
    EXPECT_THROW(PmrFileLog::Initialize(folder.PathOf("missing/PmrLog"), 0, true), FileNotFoundError);
}

} // namespace
} // namespace Palomir
