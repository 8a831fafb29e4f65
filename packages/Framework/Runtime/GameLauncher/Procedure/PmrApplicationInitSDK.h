#pragma once

#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"
#include "Framework/Runtime/SDK/ISDK.h"

namespace Palomir
{

/// Waits for the platform's SDK, if the configuration asks for that and the platform has one.
class PmrApplicationInitSDK final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override;

private:
    Ref<ISDK> m_Sdk;
    bool m_InitSdkInUpdate = false;
};

} // namespace Palomir
