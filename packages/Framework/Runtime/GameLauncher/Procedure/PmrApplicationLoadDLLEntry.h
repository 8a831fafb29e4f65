#pragma once

#include "Core/Runtime/EntryPoint/PmrEntryPoint.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

namespace Palomir
{

/// Creates an entry point of a registered code package by name, enters it with this step as its one argument, and
/// updates it every frame until it is done. A missing type, a failure and a result code other than 0 fail the step.
class PmrApplicationLoadDLLEntry : public PmrApplicationAction
{
public:
    using PmrApplicationAction::PmrApplicationAction;

    std::string hotfixTypeName;
    std::string hotfixAssemblyName;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override;

private:
    PmrRunningState Fail(std::string_view error) const;

    Ref<IPmrEntryPoint> m_EntryPoint;
    bool m_SuccessOnlyOnce = false;
};

/// The last step of the start-up: it hands control to the updater.
class PmrApplicationStartUpdater final : public PmrApplicationLoadDLLEntry
{
public:
    explicit PmrApplicationStartUpdater(Ref<PmrApplicationBehaviour> launcher);
};

} // namespace Palomir
