#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationLoadDLLEntry.h"

#include "Core/Runtime/Reflection/PmrAssemblyGlobals.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"

namespace Palomir
{

void PmrApplicationLoadDLLEntry::OnStart()
{
    m_SuccessOnlyOnce = false;
    const Type& entryType = Reflection::PmrReflectionUtility::GetHotfixType(hotfixTypeName, hotfixAssemblyName);
    m_EntryPoint = entryType.CreateInstance().object().As<IPmrEntryPoint>();
    if (!m_EntryPoint)
    {
        m_ActionStatus = Fail(GetType().fullName() + " : entryPoint == null");
        return;
    }
    m_EntryPoint->Enter(std::array{Value(this)});
}

PmrRunningState PmrApplicationLoadDLLEntry::OnUpdate()
{
    const PmrRunningState state = m_EntryPoint ? m_EntryPoint->OnUpdate() : PmrRunningState::Failure;
    if (state != PmrRunningState::Success)
    {
        return state;
    }
    if (std::exchange(m_SuccessOnlyOnce, true))
    {
        return Fail(GetType().fullName() + " : Exit Mulit Times");
    }
    m_EntryPoint->Exit();
    return m_EntryPoint->resultCode() == 0 ? PmrRunningState::Success : Fail(m_EntryPoint->resultError());
}

PmrRunningState PmrApplicationLoadDLLEntry::Fail(std::string_view error) const
{
    application->ReportFatalError(error);
    return PmrRunningState::Failure;
}

PmrApplicationStartUpdater::PmrApplicationStartUpdater(Ref<PmrApplicationBehaviour> launcher)
    : PmrApplicationLoadDLLEntry(std::move(launcher))
{
    hotfixTypeName = PmrAssemblyGlobals::UpdaterEntryTypeName;
    hotfixAssemblyName = PmrAssemblyGlobals::UpdaterAssemblyName;
}

} // namespace Palomir
