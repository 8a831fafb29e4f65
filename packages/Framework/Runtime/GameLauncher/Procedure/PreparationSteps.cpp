#include "Framework/Runtime/GameLauncher/Procedure/PreparationSteps.h"

#include "Base/IO/FileStream.h"
#include "Core/Runtime/JsonData/PmrJsonConfig.h"
#include "Core/Runtime/JsonData/PmrJsonData.h"
#include "Core/Runtime/JsonData/PmrTypeIdJsonData.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"
#include "Framework/Runtime/SDK/SDKFactory.h"
#include "Framework/Runtime/Windows/AppCommonFullScreenWindow.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

namespace
{

void HideSplash()
{
    if (const Ref<ISDK> sdk = SDKFactory::SDKInstance())
    {
        sdk->HideSplash();
    }
}

} // namespace

void PmrApplicationIntializer::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    PmrJsonData::Initialize();
    PmrTypeIdJsonData::Initialize();
    PmrJsonConfig::Initialize();
    PmrFileSystem::Initialize();
    // A kill during a save leaves its temporary file, which nothing else would ever remove.
    for (const std::string& folder : {PmrFileSystem::appPrefsPath, PmrFileSystem::userPrefsPath})
    {
        Guard([&] { AtomicFile::RemoveLeftovers(folder); });
    }
    application->context()->fileProcessor = PmrFileSystem::fileProcessor();
}

void PmrApplicationLoadLauncherWindow::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    m_StartTime = Time::realtimeSinceStartup();
    AppCommonFullScreenWindow::singleton()->ShowWindow(
        Bind(this, &PmrApplicationLoadLauncherWindow::OnBackgroundLoaded));
}

PmrRunningState PmrApplicationLoadLauncherWindow::OnUpdate()
{
    if (!m_HasBackground && Time::realtimeSinceStartup() < m_StartTime + k_Timeout)
    {
        return PmrRunningState::Running;
    }
    Guard(HideSplash); // A splash screen that will not go is no reason to give up the start.
    return PmrRunningState::Success;
}

PmrApplicationCheckNetwork::PmrApplicationCheckNetwork(Ref<PmrApplicationBehaviour> launcher, float value, int textId,
                                                       float checkInterval)
    : PmrApplicationProgressAction(std::move(launcher), value, textId), m_CheckNetworkInterval(checkInterval)
{
}

PmrRunningState PmrApplicationCheckNetwork::OnUpdate()
{
    if (m_WaitForNetworkConfirm || Time::realtimeSinceStartup() < m_CheckTime)
    {
        return PmrRunningState::Running;
    }
    if (NetworkHelper::HasNetwork())
    {
        return PmrRunningState::Success;
    }
    ShowNotNetworkDialog();
    m_WaitForNetworkConfirm = true;
    return PmrRunningState::Running;
}

void PmrApplicationCheckNetwork::NotNetworkConfirmBtnAction(Ref<AppCommonPopupWindow> window)
{
    m_CheckTime = Time::realtimeSinceStartup() + m_CheckNetworkInterval;
    window->SetVisible(false);
    m_WaitForNetworkConfirm = false;
}

void PmrApplicationFirstInstall::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    PmrAppPrefs::setAppOpenCount(PmrAppPrefs::appOpenCount() + 1);
}

} // namespace Palomir
