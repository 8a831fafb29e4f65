#pragma once

#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

namespace Palomir
{

/// Starts the file log as the configuration says. A log that is off now has no file for the whole run.
class PmrApplicationFileLogIntializer final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }
};

/// Sends the first launch log points.
class PmrApplicationInitLogPoint final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }
};

/// Applies the file log's level and switch again, since the entry service may have changed them.
class PmrApplicationFileLogUpdateParams final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }
};

} // namespace Palomir
