#pragma once

#include "Engine/Web/WebRequest.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

namespace Palomir
{

/// Reads the packed configuration and the file that overrides it, makes the result the global one and applies its
/// options. An unreadable packed file is retried behind a popup; a text that does not parse, or none at all, fails.
class PmrApplicationLoadAppConfig final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

    /// The configuration read so far with the overriding file written into it; empty when there is neither.
    Ref<PmrAppConfig> LoadAppConfigFromWritablePath() const;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return m_ActionStatus; }

private:
    Routine LoadAppConfig();
    std::string GetPackedPath() const;
    /// Answers whether the request has brought a text.
    bool TryReadPacked(const WebRequest& request);

    Ref<PmrAppConfig> m_LoadedAppConfig;
};

} // namespace Palomir
