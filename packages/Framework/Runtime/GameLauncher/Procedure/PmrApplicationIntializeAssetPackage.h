#pragma once

#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

namespace Palomir
{

/// Initialises the asset package, finds its version and updates its manifest. Each stage retries until it succeeds.
class PmrApplicationIntializeAssetPackage final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return m_ActionStatus; }

private:
    Routine InitializeUpdaterPackageAsync();
};

} // namespace Palomir
