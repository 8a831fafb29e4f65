#pragma once

#include "Engine/Maths/Vector3.h"
#include "Tween/Tween.h"

namespace Palomir
{
/// A position for a jump to move; its owner copies it wherever it belongs.
class TinyTweenTarget : public virtual Object
{
public:
    Vector3 position;
};

/// The same for a height alone.
class TinyTweenJump : public virtual Object
{
public:
    float position = 0.0f;
};

/// Builds jumps as sequences. A jump only rises: it ends at the end value's height plus its power and stays there, so
/// the owner brings the object down. The caller chooses how the sequence is updated; it ends with its target.
class TinyTweenTargetUtils
{
public:
    /// At least one jump of `duration` seconds each, the power multiplied by the falloff after every jump. The x and z
    /// of the end value are reached during the first.
    static Sequence DOJump(const Ref<TinyTweenTarget>& target, Vector3 endValue, float jumpPower, int numJumps,
                           float duration, bool snapping = false, float jumpPowerFalloff = 1.0f);
    static Sequence DOJump(const Ref<TinyTweenJump>& target, float endValue, float jumpPower, int numJumps,
                           float duration, float jumpPowerFalloff = 1.0f);

    /// Appends one jump to the sequence. The falloff is ignored.
    static void DOJump_Impl(const Ref<TinyTweenTarget>& target, Sequence sequence, Vector3 endValue, float jumpPower,
                            float duration, bool snapping, float jumpPowerFalloff);
    static void DOJump_Impl(const Ref<TinyTweenJump>& target, Sequence sequence, float endValue, float jumpPower,
                            float duration, float jumpPowerFalloff);
};
} // namespace Palomir
