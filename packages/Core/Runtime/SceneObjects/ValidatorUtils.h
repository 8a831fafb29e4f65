#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Checks that an object costs nothing while it waits in a pool.
class ValidatorUtils
{
public:
    /// Whether the component's class has an `Update`, a `LateUpdate` or a `FixedUpdate`.
    static bool HasUpdateMethod(const Ref<Behaviour>& comp);

    /// Logs an error for each behaviour, particle system and animator on the component's object or below it, active or
    /// not, that would still run.
    static void CheckIfBehavioursDisabled(const Ref<Component>& thisObj);

private:
    static HashMap<const Type*, bool>& s_TypeWithUpdate();
};

} // namespace Palomir
