#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Flags.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector3.h"
#include "Tween/Ease.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{
class TweenCore;

enum class LoopType : std::int32_t
{
    Restart = 0,
    Yoyo = 1,        ///< Every second loop runs backwards.
    Incremental = 2, ///< Each loop goes on from where the last one ended. A sequence restarts instead.
};

enum class UpdateType : std::int32_t
{
    Normal = 0, ///< Every frame.
    Manual = 3, ///< Only through ManualUpdate.
};

/// How a path runs between its waypoints. Content stores these codes.
enum class PathType : std::int32_t
{
    Linear = 0,
    CatmullRom = 1,  ///< A smooth curve through every waypoint.
    CubicBezier = 2, ///< Each segment takes three points: the control near its start, that near its end, its end.
};

/// How a path turns what it moves. Kept for the tools that read it; a path does not turn its object.
enum class PathMode : std::int32_t
{
    Ignore = 0,
    Full3D = 1,
    TopDown2D = 2,
    Sidescroller2D = 3,
};

/// The components of a vector or colour that a tween writes; it leaves the others to whoever else moves them.
enum class AxisConstraint : std::int32_t
{
    None = 0, ///< All of them.
    X = 2,
    Y = 4,
    Z = 8,
    W = 16,
};
PMR_FLAG_OPERATORS(AxisConstraint)

/// A handle to a tween or a sequence, made by `Tweens`. It is a plain value and owns nothing: the tween plays from the
/// next update on, until it completes, is killed or loses its target. From then on every operation does nothing and
/// every query gives zero or false, except IsComplete.
///
/// A callback may kill, start or move any tween, its own included. An error in a callback is logged; an error in a
/// getter or setter also kills the tween. Main thread only.
///
///     Tweens::To(Bind(this, &Beacon::glow), Bind(this, &Beacon::setGlow), 1.0f, 0.3f).SetLoops(-1, LoopType::Yoyo);
class Tween
{
public:
    /// A handle to no tween.
    Tween() = default;

    /// The object that the tween ends with, and by which `Tweens` finds it. It is not kept alive.
    Tween SetTarget(const Ref<Object>& target) const;

    /// A tweener starts with DefaultEase, a sequence with Linear.
    Tween SetEase(Ease ease, EaseShape shape = {}) const;

    /// Stretches the curve, from 0 to its last key, over the duration.
    Tween SetEase(AnimationCurve curve) const;

    /// Seconds to wait before the first loop. Like SetLoops it has no effect once the tween is in a sequence.
    Tween SetDelay(float seconds) const;

    /// How often the tween plays in all; a negative count never ends.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;

    /// Makes the end value an offset from the start value.
    Tween SetRelative(bool isRelative = true) const;

    /// Makes the duration a speed, in units or degrees per second. A sequence ignores it.
    Tween SetSpeedBased(bool isSpeedBased = true) const;

    Tween SetAxisConstraint(AxisConstraint axes) const;

    /// Rounds what the tween writes to whole numbers.
    Tween SetSnapping(bool snapping = true) const;

    Tween SetUpdate(UpdateType type, bool ignoreTimeScale = false) const;

    /// With auto-kill off, a completed tween stays and can be played again.
    Tween SetAutoKill(bool autoKill) const;

    /// Whether the tween's memory may serve another tween once it is killed. Kept as state: handles never reach a
    /// reused tween, so it changes nothing here.
    Tween SetRecyclable(bool recyclable = true) const;

    /// Kept for the tools that draw paths.
    Tween SetPathMode(PathMode mode) const;
    Tween SetPathColor(Color color) const;

    /// A text that names the tween in logs and tools. Nothing finds or controls the tween by it.
    Tween SetId(std::string id) const;

    /// Each of these replaces the callback set before. Start (once, after the delay and before the first value) and
    /// update (after every value) also run when the tween is moved without callbacks.
    Tween OnStart(Action<> callback) const;
    Tween OnUpdate(Action<> callback) const;
    Tween OnStepComplete(Action<> callback) const; ///< After each loop.
    Tween OnComplete(Action<> callback) const;
    Tween OnKill(Action<> callback) const;

    /// With `complete`, first goes to the end with callbacks. This is the only control that a tween in a sequence
    /// obeys; the sequence keeps its length.
    void Kill(bool complete = false) const;

    /// Goes to the end. An endless tween has none and plays on.
    void Complete(bool withCallbacks = false) const;

    /// Goes to a time counted over all loops, without the delay and without callbacks.
    void Goto(float seconds, bool andPlay = false) const;

    /// Both go back to the start value; Rewind pauses there.
    void Rewind(bool includeDelay = true) const;
    void Restart(bool includeDelay = true) const;

    /// Play keeps the direction. Playing backwards pauses at the start.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Pause() const;

    /// Pauses a playing tween, and plays a paused one on in its direction.
    void TogglePause() const;

    /// Turns the direction round. A playing tween plays on the other way; a paused one stays paused.
    void Flip() const;

    /// Plays backwards from where the tween is to its start, and there pauses as after Rewind with the delay, ready
    /// to play forwards again.
    void SmoothRewind() const;

    /// Takes the start value now rather than at the first update.
    void ForceInit() const;

    /// Advances this tween alone, whatever its update type.
    void ManualUpdate(float deltaTime, float unscaledDeltaTime) const;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsBackwards() const;
    bool IsInitialized() const;
    bool IsRelative() const;
    bool IsRecyclable() const;
    PathMode pathMode() const;
    /// White when none was set.
    Color pathColor() const;

    /// Whether nothing is left to play. That includes a tween that is gone, so one that kills itself can be polled.
    bool IsComplete() const;

    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    /// In seconds, without the delay; infinite over the loops of an endless tween.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;

    /// In [0, 1], before easing.
    float ElapsedPercentage(bool includeLoops = true) const;

    /// The share of the present loop that has passed, before easing; on the way back of a yoyo it falls from 1 to 0.
    float ElapsedDirectionalPercentage() const;

    /// Empty when none was set or the tween is gone.
    std::string Id() const;

    /// Path tweens only: other tweens, and a path whose start value is not taken yet, answer 0, the zero vector or no
    /// points. The length is that of the samples that the path was measured over.
    float PathLength() const;

    /// The point at a share of the path's length, before easing.
    Vector3 PathGetPoint(float pathPercentage) const;

    /// Points along the path for drawing it, with that many to a segment.
    std::vector<Vector3> PathGetDrawPoints(int subdivisionsXSegment = 10) const;

    /// Goes to the moment of the first loop at which the path reaches a waypoint before easing; the start value is
    /// waypoint 0, and an index beyond the last means the last. Other tweens ignore it.
    void GotoWaypoint(int waypointIndex, bool andPlay = false) const;

    bool operator==(const Tween&) const = default;

protected:
    /// Null when the tween is gone.
    TweenCore* core() const;

private:
    friend class TweenRegistry;

    Tween Configure(auto change) const;
    void Control(auto operation, auto... arguments) const;
    auto Query(auto read) const;

    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

/// A handle to a timeline of tweens, other sequences, pauses and callbacks. Set a tween's delay and loops before adding
/// it: from then on the sequence drives it and ends it. Adding does nothing once the sequence has begun or is itself
/// in a sequence, nor for a tween that is gone or in a sequence already.
///
/// A callback runs when the timeline passes it going forwards.
class Sequence : public Tween
{
public:
    Sequence() = default;

    /// Converts back from a plain handle, and refers to nothing when that is not a sequence.
    explicit Sequence(Tween tween);

    /// Starts the tween when everything added so far has ended.
    Sequence Append(Tween tween) const;

    /// Starts the tween together with what was added last.
    Sequence Join(Tween tween) const;

    /// Starts the tween first and moves everything else behind it.
    Sequence Prepend(Tween tween) const;

    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
    Sequence InsertCallback(float atSeconds, Action<> callback) const;

private:
    Sequence Edit(auto change) const;
};
} // namespace Engine
