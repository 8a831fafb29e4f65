#include "Framework/Runtime/GameLauncher/Procedure/LogSteps.h"

#include "Base/IO/Path.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Logging/PmrFileLog.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Framework/Runtime/LogPoint/LogPointer.h"
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"

namespace Palomir
{

namespace
{

constexpr const char* k_DefaultLogName = "PmrLog";

/// Only the file-name part counts, so that the log stays in its folder.
std::string GetLogFileName()
{
    const std::string setting = PmrAppConfig::global()->GetString("PmrFileLog.logFileName", k_DefaultLogName);
    const std::string name = Path::GetFileName(Replace(setting, '\\', '/'));
    return Path::IsSafeFileName(name) ? name : k_DefaultLogName;
}

int GetLogLevel()
{
    return PmrAppConfig::global()->GetInt("PmrFileLog.level");
}

bool IsFileLogEnabled()
{
    return PmrAppConfig::global()->GetBool("PmrFileLog.enableFileLog");
}

} // namespace

void PmrApplicationFileLogIntializer::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    PmrFileLog::Initialize(Path::Combine(PmrFileSystem::logPath, GetLogFileName()), GetLogLevel(), IsFileLogEnabled());
}

void PmrApplicationInitLogPoint::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    if (PmrAppPrefs::appOpenCount() == 1)
    {
        LogPointer::Instance()->Log(LogPointDefine::AppStart);
        LogPointer::Instance()->Log(LogPointDefine::UnzipResource);
    }
    LogPointer::Instance()->Log(LogPointDefine::EnterLoading);
}

void PmrApplicationFileLogUpdateParams::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    PmrFileLog::UpdateParams(GetLogLevel(), IsFileLogEnabled());
}

} // namespace Palomir
