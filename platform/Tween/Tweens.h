#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Quaternion.h"
#include "Tween/Tween.h"

#include <span>
#include <type_traits>

namespace Engine
{
/// How a tween to Euler angles reads them.
enum class RotateMode : std::int32_t
{
    Fast = 0,          ///< As the end rotation, reached the short way round each axis.
    FastBeyond360 = 1, ///< As the end rotation, with every whole turn played.
    WorldAxisAdd = 2,  ///< As a turn about the parent's axes.
    LocalAxisAdd = 3,  ///< As a turn about the rotation's own axes.
};

/// Makes tweens, and controls them by their target.
class Tweens
{
public:
    template <class T>
    using Getter = std::type_identity_t<Func<T()>>;
    template <class T>
    using Setter = std::type_identity_t<Action<T>>;

    /// Animates a float, Vector2, Vector3, Vector4, Color or Quaternion. The start value is read at the first update
    /// after the delay. When the setter is a bound method, its object becomes the target.
    template <class T>
    static Tween To(Getter<T> getter, Setter<T> setter, T endValue, float duration);

    /// The same for a rotation, to Euler angles in degrees.
    static Tween ToEuler(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 endValue, float duration,
                         RotateMode mode = RotateMode::Fast);

    /// Moves a point from its start value through the waypoints, measuring each segment over `resolution` samples.
    /// A path ignores the axis constraint. Relative waypoints are offsets from the start value.
    static Tween ToPath(Getter<Vector3> getter, Setter<Vector3> setter, std::span<const Vector3> waypoints,
                        float duration, PathType type = PathType::Linear, int resolution = 10);

    static Sequence NewSequence();

    /// Advances every tween whose update type is Manual.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    /// Whether the target has a tween that is not complete; a paused one counts unless `onlyPlaying` is set.
    static bool IsTweening(const Ref<Object>& target, bool onlyPlaying = false);

    /// Each does what the Tween operation of its name does to the tweens of the target, and gives their number.
    static int Kill(const Ref<Object>& target, bool complete = false);
    static int Complete(const Ref<Object>& target, bool withCallbacks = false);
    static int Goto(const Ref<Object>& target, float seconds, bool andPlay = false);
    static int Rewind(const Ref<Object>& target, bool includeDelay = true);
    static int Restart(const Ref<Object>& target, bool includeDelay = true);
    static int Play(const Ref<Object>& target);
    static int PlayForward(const Ref<Object>& target);
    static int PlayBackwards(const Ref<Object>& target);
    static int Pause(const Ref<Object>& target);
};
} // namespace Engine
