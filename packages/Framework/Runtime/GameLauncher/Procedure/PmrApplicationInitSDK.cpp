#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationInitSDK.h"

#include "Framework/Runtime/LogPoint/LogPointer.h"
#include "Framework/Runtime/SDK/SDKFactory.h"

namespace Palomir
{

void PmrApplicationInitSDK::OnStart()
{
    PmrApplicationProgressAction::OnStart();
    m_InitSdkInUpdate = PmrAppConfig::global()->GetBool("initSdkInUpdate");
    if (m_InitSdkInUpdate)
    {
        m_Sdk = SDKFactory::SDKInstance();
    }
}

PmrRunningState PmrApplicationInitSDK::OnUpdate()
{
    if (m_InitSdkInUpdate && m_Sdk && !m_Sdk->IsInitSuccess())
    {
        return PmrRunningState::Running;
    }
    LogPointer::Instance()->Log(LogPointDefine::SDKInitComplete);
    return PmrRunningState::Success;
}

} // namespace Palomir
