#pragma once

#include "Framework/Runtime/GameLauncher/PmrApplicationBehaviour.h"

namespace Palomir
{

/// The launcher. It starts the client as one sequence of thirteen steps (docs/launcher.md), the last of which hands
/// control to the downloaded updater, and then stays as the application component.
///
/// It needs a `PmrActionRunnerQueueBehaviour` on its object and an `AppCommonFullScreenWindow` in its scene. A step
/// that meets a network or content error waits behind a popup; one that fails stalls the queue for good.
class ApplicationRuntime : public PmrApplicationBehaviour
{
public:
    /// Builds the sequence and queues it.
    void SetupIntializers();

protected:
    void Start() override;
    void OnApplicationQuit() override;
};

} // namespace Palomir
