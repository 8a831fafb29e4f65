#pragma once

#include "Core/Runtime/Reflection/PmrAssemblyGlobals.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

namespace Palomir
{

/// Loads the updater's code from the asset package, retrying behind a popup. In the editor's simulation, and with
/// "useDll" off, it loads nothing: the host must have registered the updater.
class PmrApplicationLoadUpdaterDLL final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

    static constexpr std::string_view k_UpdaterDllName = PmrAssemblyGlobals::UpdaterAssemblyName;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return m_ActionStatus; }

private:
    Routine LoadUpdater();
};

} // namespace Palomir
