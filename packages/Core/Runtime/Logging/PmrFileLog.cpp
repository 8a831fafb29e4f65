/*
 * Copies the engine's log messages into a time-stamped file. `Initialize` stores the settings,
 * starts the web request logger and, where file logging is wanted and the platform is not WebGL,
 * opens the file and subscribes to the log. From then on each message reaches `HandleLog`, which
 * filters it by level and writes it on. Opening a file also thins out the old ones beside it.
 */
#include "Core/Runtime/Logging/PmrFileLog.h"

#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Core/Runtime/Application/PmrApplication.h"
#include "Core/Runtime/Logging/WebRequestLogger.h"
#include "Engine/Application/Application.h"
#include "Engine/Scenes/Scene.h"

#include <cstdio>
#include <filesystem>

namespace Palomir
{

namespace
{

constexpr std::size_t k_MaxOldFiles = 20;

/// One file goes per start, which balances the one that is added.
void DeleteOldestIfTooMany(std::vector<std::string> files, const std::string& baseName, const std::string& extension)
{
    // Leaves only names that start with the base name and end with the log extension, so other
    // files in the directory are neither counted nor deleted.
    std::erase_if(files, [&](const std::string& file) {
        return !file.ends_with(extension) || !Path::GetFileNameWithoutExtension(file).starts_with(baseName);
    });
    // The count is taken before the new file exists: 20 old files all stay and the new one makes
    // 21; at the next start 21 are found and one goes.
    if (files.size() > k_MaxOldFiles)
    {
        const auto writeTime = [](const std::string& file) { return std::filesystem::last_write_time(file); };
        File::Delete(*std::ranges::min_element(files, {}, writeTime));
    }
}

} // namespace

void PmrFileLog::Initialize(const std::string& path, int logLevel, bool fileLog)
{
    // Comes before the check below, so that a repeated call still changes the level and the
    // switch.
    UpdateParams(logLevel, fileLog);
    const Ref<PmrFileLog> self = Instance();
    // Reads the old flag and sets it in one step. Later calls stop here, which prevents a second
    // logger object and a second subscription; the file is opened by the first call or not at all.
    if (std::exchange(self->m_Inited, true))
    {
        return;
    }
    InitializeWebRequestLog();
    if (fileLog && Application::platform() != RuntimePlatform::WebGL)
    {
        self->OpenFile(path);
    }
}

void PmrFileLog::UpdateParams(int logLevel, bool fileLog)
{
    Instance()->m_PrintLogLevel = logLevel;
    Instance()->enableFileLog = fileLog;
}

void PmrFileLog::InitializeWebRequestLog()
{
    const auto object = SceneObject::Create("[Runtime]WebRequestLogger");
    object->AddComponent<WebRequestLogger>();
    Scenes::KeepAcrossLoads(object);
}

// The fields run from year to second at fixed width, so names sort by time, and there are no
// colons, which Windows forbids in file names.
std::string PmrFileLog::ConvertToFileName(const DateTime& dateTime)
{
    return dateTime.ToString("yyyy-MM-dd_HH-mm-ss");
}

std::string& PmrFileLog::LogFilePath()
{
    return Immortal<std::string, PmrFileLog>();
}

void PmrFileLog::OpenFile(const std::string& path)
{
    m_LogFilename = LogFileWithTimeStamp(path);
    m_LogFileThread = New<LogOutPutThread>();
    m_LogFileThread->Init(m_LogFilename);
    LogFilePath() = m_LogFilename;
    // Subscribes only after `m_LogFileThread` is set, because `HandleLog` uses it without a null
    // check.
    RegisterLogCallBack(Bind(this, &PmrFileLog::HandleLog));
    PmrApplication::onApplicationQuit() += Bind(this, &PmrFileLog::OnApplicationQuit);
}

void PmrFileLog::RegisterLogCallBack(EngineLog::MessageEvent::Listener callBack)
{
    m_CallBack = std::move(callBack);
    EngineLog::onMessage() += m_CallBack;
}

void PmrFileLog::HandleLog(const std::string& logString, const std::string& stackTrace, LogType type)
{
    // With `m_PrintLogLevel` at 2, warnings and errors are kept and plain lines dropped.
    if (enableFileLog && LoggerLevel::GetLoggerLevel(type) >= m_PrintLogLevel)
    {
        try
        {
            m_LogFileThread->Log({logString, stackTrace, type});
        }
        catch (...)
        {
            // A line the file cannot keep, such as the warning that a save found the disk full, would be lost where
            // the console is off; the standard error stream shows it, and the error that follows says why.
            if (!EngineLog::writesToConsole())
            {
                std::fprintf(stderr, "%s\n", logString.c_str());
            }
            throw;
        }
    }
}

void PmrFileLog::OnApplicationQuit()
{
    if (enableFileLog)
    {
        m_LogFileThread->Close();
    }
}

std::string PmrFileLog::LogFileWithTimeStamp(const std::string& path)
{
    const std::string directory = Path::GetDirectoryName(path);
    const std::string baseName = Path::GetFileNameWithoutExtension(path);
    // `expandName` has no dot, so it is added here for both the search and the new name.
    const std::string extension = Format(".{0}", LogOutPutThread::expandName);
    // A bare file name has no directory part, so the current directory is searched instead.
    const std::vector<std::string> files = Directory::GetFiles(directory.empty() ? "." : directory);
    Guard([&] { DeleteOldestIfTooMany(files, baseName, extension); });
    // The path's own extension is replaced: "Logs/game.log" leads to a name that starts with
    // "Logs/game_" and ends in ".txt".
    return Path::Combine(directory, baseName + "_" + ConvertToFileName(DateTime::Now()) + extension);
}

} // namespace Palomir
