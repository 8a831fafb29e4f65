#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// A component that its owner, such as an effect, keeps attached and reuses. The owner makes these calls, not the
/// engine.
class GameComponent : public Behaviour
{
public:
    /// It has just been added, and has no owner yet.
    virtual void AwakeGameComponent() {}

    /// It is taken into use again.
    virtual void EnableGameComponent() {}

    /// It is put out of use.
    virtual void DisableGameComponent() {}

    /// The owner's asset has loaded.
    virtual void OnAssetLoaded() {}
};

} // namespace Palomir
