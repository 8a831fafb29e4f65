#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationLoadAppConfig.h"

#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Framework/Runtime/AppOption/PmrAppOptionDataModelRegister.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"

namespace Palomir
{

namespace
{

using Texts = GameLauncherLanguageHelper;

constexpr char k_Separator = ':';

} // namespace

void PmrApplicationLoadAppConfig::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    StartStepRoutine(LoadAppConfig());
}

Routine PmrApplicationLoadAppConfig::LoadAppConfig()
{
    const Ref<PmrProcedureGraphContext> shared = application->context();
    if (shared->loadAppConfigFromStreamingAssetsPath)
    {
        const std::string path = GetPackedPath();
        const Ref<WebRequest> request = WebRequest::Get(path);
        co_await request->Send();
        // In the editor nothing need be packed: the overriding file alone decides.
        if (!TryReadPacked(*request) && shared->runtimePlatform() != RuntimePlatform::WindowsEditor)
        {
            PmrDebug::LogFatal(Texts::Get(Texts::k_FileUnreadable) + ":" + path);
            OfferRetry(Texts::k_ConfigurationUnreadable);
            co_return;
        }
    }

    m_LoadedAppConfig = LoadAppConfigFromWritablePath();
    if (!m_LoadedAppConfig)
    {
        PmrDebug::LogFatal("unable to load any AppConfig anywhere");
        m_ActionStatus = PmrRunningState::Failure;
        co_return;
    }
    shared->appConfig = m_LoadedAppConfig;
    PmrAppConfig::setGlobal(m_LoadedAppConfig);
    PmrAppOptionDataModel::Instance()->InitOption(m_LoadedAppConfig, New<PmrAppOptionDataModelRegister>());

    co_await NextFrame();
    shared->updateStateData->disableUpdate = m_LoadedAppConfig->GetBool("disableUpdate");
    m_ActionStatus = PmrRunningState::Success;
}

std::string PmrApplicationLoadAppConfig::GetPackedPath() const
{
    const PmrProcedureGraphContext& shared = *application->context();
    const std::string& fileName = shared.appConfigFileName;
    return Path::Combine(PmrFileSystem::streamingAssetsPath,
                         shared.fileProcessor ? shared.fileProcessor->ProcessFileName(fileName) : fileName);
}

bool PmrApplicationLoadAppConfig::TryReadPacked(const WebRequest& request)
{
    const std::string text = request.text();
    if (request.result() != WebResult::Success || text.empty())
    {
        return false;
    }
    const Ref<IFileProcessor> processor = application->context()->fileProcessor;
    m_LoadedAppConfig = PmrAppConfig::Load(processor ? processor->ProcessFileContent(text) : text, k_Separator);
    return true;
}

Ref<PmrAppConfig> PmrApplicationLoadAppConfig::LoadAppConfigFromWritablePath() const
{
    const std::string path =
        Path::Combine(PmrFileSystem::appConfigDirectory, application->context()->appConfigFileName);
    if (!File::Exists(path))
    {
        return m_LoadedAppConfig;
    }
    Ref<PmrAppConfig> overrides = PmrAppConfig::LoadFormFile(path, k_Separator);
    if (!m_LoadedAppConfig)
    {
        return overrides;
    }
    for (const auto& [key, value] : overrides->AllProperties())
    {
        m_LoadedAppConfig->SetValue(key, value);
        EngineLog::Warning(Format("[overwrite]AppConfig.{0}={1}", key, value));
    }
    return m_LoadedAppConfig;
}

} // namespace Palomir
