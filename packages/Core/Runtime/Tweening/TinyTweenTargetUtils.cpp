/*
 * Builds jumps as a chain of rises in one sequence. ChainJumps makes the sequence and lets
 * DOJump_Impl append a jump per round with a shrinking power. Each jump gets its own JumpState,
 * which the callbacks of its rise share: the tween adds the power, and the state adds the way to
 * the end height on top. A target with a full position also gets a level tween for x and z that
 * runs beside the rise.
 */
#include "Core/Runtime/Tweening/TinyTweenTargetUtils.h"

#include "Tween/Tweens.h"

#include <algorithm>

namespace Palomir
{
namespace
{
// The two overloads let JumpState treat both kinds of target alike.
float& Height(TinyTweenTarget& target)
{
    return target.position.y;
}

float& Height(TinyTweenJump& target)
{
    return target.position;
}

/// The rise of a jump adds only its power to the height it starts from. This adds the rest: the way to the end value.
template <class Target>
struct JumpState : virtual Object
{
    // Replaces the height read when the jump was built, since earlier jumps have moved the target
    // by now. From 2 to an end of 5 with power 4, the first jump stops at 9, so the second needs
    // an offset of -4, not 3.
    void OnStart() { startPosY = Height(*target.Lock()); }

    void OnUpdate()
    {
        // True only on the first update, after OnStart has set the start height. A relative
        // sequence takes the end height as the offset itself.
        if (!std::exchange(offsetYSet, true))
        {
            offsetY = sequence.IsRelative() ? endHeight : endHeight - startPosY;
        }
        // The addition relies on the rise writing the height afresh before each update callback;
        // otherwise the offsets would pile up. Start 2, power 4 and end 5 give 2 + 4 + 3 = 9 at
        // the end.
        Height(*target.Lock()) += EasedValue(0.0f, offsetY, rise.ElapsedPercentage(), Ease::OutQuad);
    }

    // Weak, so that the tween's callbacks do not keep the target alive.
    Weak<Target> target;
    float startPosY = 0.0f;
    bool offsetYSet = false;
    float offsetY = -1.0f;
    Sequence sequence;
    float endHeight = 0.0f;
    Tween rise;
};

template <class Target, class T>
Tween MoveTo(const Ref<Target>& target, T endValue, float duration)
{
    const Weak<Target> holder = target;
    return Tweens::To([holder] { return holder->position; }, [holder](T value) { holder->position = value; }, endValue,
                      duration);
}

/// Makes the upward part of a jump, and gives the sequence its target and ease.
template <class Target, class T>
Tween Rise(const Ref<Target>& target, Sequence sequence, T power, float endHeight, float duration)
{
    const auto state = New<JumpState<Target>>();
    state->target = target;
    state->startPosY = Height(*target);
    state->sequence = sequence;
    state->endHeight = endHeight;
    // A single loop has no way back, so the yoyo never brings the target down.
    state->rise = MoveTo(target, power, duration).SetRelative().SetEase(Ease::OutQuad).SetLoops(1, LoopType::Yoyo);
    sequence.SetTarget(target).SetEase(DefaultEase);
    return state->rise.OnStart([state] { state->OnStart(); }).OnUpdate([state] { state->OnUpdate(); });
}

Sequence ChainJumps(float jumpPower, int numJumps, float jumpPowerFalloff, auto appendJump)
{
    const Sequence sequence = Tweens::NewSequence();
    // A count of zero or less still makes one jump. Power 4 with a falloff of 0.5 gives 4, 2, 1.
    for (int jump = 0; jump < std::max(numJumps, 1); ++jump)
    {
        appendJump(sequence, jumpPower);
        jumpPower *= jumpPowerFalloff;
    }
    return sequence;
}
} // namespace

Sequence TinyTweenTargetUtils::DOJump(const Ref<TinyTweenTarget>& target, Vector3 endValue, float jumpPower,
                                      int numJumps, float duration, bool snapping, float jumpPowerFalloff)
{
    return ChainJumps(jumpPower, numJumps, jumpPowerFalloff, [&](Sequence sequence, float power) {
        DOJump_Impl(target, sequence, endValue, power, duration, snapping, jumpPowerFalloff);
    });
}

Sequence TinyTweenTargetUtils::DOJump(const Ref<TinyTweenJump>& target, float endValue, float jumpPower, int numJumps,
                                      float duration, float jumpPowerFalloff)
{
    return ChainJumps(jumpPower, numJumps, jumpPowerFalloff, [&](Sequence sequence, float power) {
        DOJump_Impl(target, sequence, endValue, power, duration, jumpPowerFalloff);
    });
}

void TinyTweenTargetUtils::DOJump_Impl(const Ref<TinyTweenTarget>& target, Sequence sequence, Vector3 endValue,
                                       float jumpPower, float duration, bool snapping, float)
{
    const Tween rise = Rise(target, sequence, Vector3::up * jumpPower, endValue.y, duration);
    const Tween travel = MoveTo(target, endValue, duration).SetEase(Ease::Linear);
    // Joined, the two tweens run side by side, and the constraints divide the position between
    // them. Without these, both would drive the height.
    sequence.Append(travel.SetAxisConstraint(AxisConstraint::X | AxisConstraint::Z).SetSnapping(snapping))
        .Join(rise.SetAxisConstraint(AxisConstraint::Y).SetSnapping(snapping));
}

void TinyTweenTargetUtils::DOJump_Impl(const Ref<TinyTweenJump>& target, Sequence sequence, float endValue,
                                       float jumpPower, float duration, float)
{
    sequence.Append(Rise(target, sequence, jumpPower, endValue, duration));
}
} // namespace Palomir
