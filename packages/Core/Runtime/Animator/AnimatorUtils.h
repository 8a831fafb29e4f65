#pragma once

#include "Engine/Animation/Animator.h"

namespace Palomir
{

/// Operations on the engine's animators.
class AnimatorUtils
{
public:
    /// Sets every parameter to its default and clears the triggers. The states play on.
    static void ResetAnimatorParameters(const Ref<Animator>& animator);
};

} // namespace Palomir
