/*
 * Builds the kind of tween core each request needs, hands it to the single TweenRegistry and
 * returns a handle to it. The controls that take a target keep no list of their own: they have the
 * registry go through that target's tweens, run one Tween operation on the handles and report a
 * count. Time for manually updated tweens goes through the registry as well.
 */
#include "Tween/Tweens.h"

#include "Base/Reflection/Reflect.h"
#include "Tween/Internal/PathTween.h"
#include "Tween/Internal/SequenceCore.h"
#include "Tween/Internal/TweenRegistry.h"
#include "Tween/Internal/ValueTween.h"

namespace Engine
{
PMR_REFLECT_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);

namespace
{
template <class Core, class... Arguments>
Tween Start(Arguments&&... arguments)
{
    return TweenRegistry::Instance().Add(std::make_unique<Core>(std::forward<Arguments>(arguments)...));
}

/// Applies a control to the target's tweens, except those that a sequence drives.
int Control(const Ref<Object>& target, auto operation, auto... arguments)
{
    // The lambda's answer decides what is counted, so a tween inside a sequence adds nothing to
    // the result. The core is read after the operation has run, so an operation, Kill included,
    // must leave it alive until the lambda returns.
    return TweenRegistry::Instance().CountOnTarget(target, [&](Tween handle, const TweenCore& tween) {
        (handle.*operation)(arguments...);
        return !tween.isNested();
    });
}
} // namespace

// T is deduced from `endValue` alone, because the header wraps the getter and setter in
// type_identity: an end value of 1.0f makes it float, and lambdas then convert to the delegate
// types.
template <class T>
Tween Tweens::To(Getter<T> getter, Setter<T> setter, T endValue, float duration)
{
    using Core = std::conditional_t<std::is_same_v<T, Quaternion>, SlerpTween, LinearTween<T>>;
    return Start<Core>(std::move(getter), std::move(setter), endValue, duration);
}

// The template's body is visible only in this source file, so a type missing from this list
// compiles in a caller but fails to link.
template Tween Tweens::To(Getter<float>, Setter<float>, float, float);
template Tween Tweens::To(Getter<Vector2>, Setter<Vector2>, Vector2, float);
template Tween Tweens::To(Getter<Vector3>, Setter<Vector3>, Vector3, float);
template Tween Tweens::To(Getter<Vector4>, Setter<Vector4>, Vector4, float);
template Tween Tweens::To(Getter<Color>, Setter<Color>, Color, float);
template Tween Tweens::To(Getter<Quaternion>, Setter<Quaternion>, Quaternion, float);

Tween Tweens::ToEuler(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 endValue, float duration,
                      RotateMode mode)
{
    return Start<EulerTween>(std::move(getter), std::move(setter), endValue, duration, mode);
}

Tween Tweens::ToPath(Getter<Vector3> getter, Setter<Vector3> setter, std::span<const Vector3> waypoints, float duration,
                     PathType type, int resolution)
{
    return Start<PathTween>(std::move(getter), std::move(setter), waypoints, duration, type, resolution);
}

Sequence Tweens::NewSequence()
{
    return Sequence(Start<SequenceCore>());
}

void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime)
{
    TweenRegistry::Instance().Advance(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

bool Tweens::IsTweening(const Ref<Object>& target, bool onlyPlaying)
{
    // Tweens inside a sequence count here too, unlike in Control.
    const auto isRunning = [&](Tween, const TweenCore& tween) {
        return onlyPlaying ? tween.isPlaying() : !tween.isComplete();
    };
    return TweenRegistry::Instance().CountOnTarget(target, isRunning) > 0;
}

int Tweens::Kill(const Ref<Object>& target, bool complete)
{
    // Complete first: a sequence can only bring its steps to their end while they are alive.
    const int completed = complete ? Complete(target, true) : 0;
    // The larger number, not the sum, since a tween that is completed and then killed would count
    // twice. If 3 are completed and 1 is still there to kill, the answer is 3, not 4.
    return std::max(completed, Control(target, &Tween::Kill, false));
}

int Tweens::Complete(const Ref<Object>& target, bool withCallbacks)
{
    return Control(target, &Tween::Complete, withCallbacks);
}

int Tweens::Goto(const Ref<Object>& target, float seconds, bool andPlay)
{
    return Control(target, &Tween::Goto, seconds, andPlay);
}

int Tweens::Rewind(const Ref<Object>& target, bool includeDelay)
{
    return Control(target, &Tween::Rewind, includeDelay);
}

int Tweens::Restart(const Ref<Object>& target, bool includeDelay)
{
    return Control(target, &Tween::Restart, includeDelay);
}

int Tweens::Play(const Ref<Object>& target)
{
    return Control(target, &Tween::Play);
}

int Tweens::PlayForward(const Ref<Object>& target)
{
    return Control(target, &Tween::PlayForward);
}

int Tweens::PlayBackwards(const Ref<Object>& target)
{
    return Control(target, &Tween::PlayBackwards);
}

int Tweens::Pause(const Ref<Object>& target)
{
    return Control(target, &Tween::Pause);
}
} // namespace Engine
