#include "Framework/Runtime/GameLauncher/ApplicationRuntime.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunnerBuilder.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/PmrActionRunnerQueueBehaviour.h"
#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Framework/Runtime/GameLauncher/Procedure/LogSteps.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationInitSDK.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationIntializeAssetPackage.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationLoadAppConfig.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationLoadDLLEntry.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationLoadUpdaterDLL.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationRequestEntryUrl.h"
#include "Framework/Runtime/GameLauncher/Procedure/PreparationSteps.h"

namespace Palomir
{

PMR_REFLECT(ApplicationRuntime, PmrApplicationBehaviour)
{
}

namespace
{

constexpr float k_CheckNetworkInterval = 1.0f;
constexpr int k_EntryRetryCount = 6;

} // namespace

void ApplicationRuntime::Start()
{
    Application::environment().screenNeverSleeps = true;
    SetupIntializers();
}

void ApplicationRuntime::SetupIntializers()
{
    using namespace AI::BehaviorTree;

    PmrGameFrame::isEditorScene = false;
    PmrGameFrame::isPlaying = true;
    PmrGameFrame::isQuitting = false;

    // Each step is given the slider's value at its end, and the id of the text that is shown while it runs.
    const auto root = ActionRunnerBuilder::globalBuilder()
                          .Sequence()
                          .Append(New<PmrApplicationIntializer>(this, 5.0f, 10001))
                          .Append(New<PmrApplicationLoadLauncherWindow>(this, 10.0f, 10002))
                          .Append(New<PmrApplicationCheckNetwork>(this, 15.0f, 10003, k_CheckNetworkInterval))
                          .Append(New<PmrApplicationFirstInstall>(this, 20.0f, 10004))
                          .Append(New<PmrApplicationLoadAppConfig>(this, 30.0f, 10005))
                          .Append(New<PmrApplicationFileLogIntializer>(this, 35.0f, 10006))
                          .Append(New<PmrApplicationInitLogPoint>(this, 40.0f, 10007))
                          .Append(New<PmrApplicationInitSDK>(this, 50.0f, 10008))
                          .Append(New<PmrApplicationRequestEntryUrl>(this, 65.0f, 10009, k_EntryRetryCount))
                          .Append(New<PmrApplicationFileLogUpdateParams>(this, 70.0f, 10010))
                          .Append(New<PmrApplicationIntializeAssetPackage>(this, 85.0f, 10011))
                          .Append(New<PmrApplicationLoadUpdaterDLL>(this, 100.0f, 10012))
                          .Append(New<PmrApplicationStartUpdater>(this))
                          .End()
                          .Build();
    GetComponent<PmrActionRunnerQueueBehaviour>()->Append(root);
}

void ApplicationRuntime::OnApplicationQuit()
{
    PmrGameFrame::isQuitting = true;
    const ScopeExit finish([] {
        PmrGameFrame::isQuitting = false;
        PmrGameFrame::isPlaying = false;
    });
    PmrApplicationBehaviour::OnApplicationQuit();
}

} // namespace Palomir
