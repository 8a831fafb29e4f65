/*
 * Forwards calls on small value handles to tween objects that the registry holds. Each call looks
 * its tween up afresh, and a handle whose tween is gone ends in a no-op or a default answer. Most
 * settings pass through Configure, which also reaches a tween inside a sequence; playback, delay
 * and loops pass through Control, which skips such a tween; most reads pass through Query.
 * Sequence narrows the same lookup to SequenceCore and lets the timeline change only until it is
 * initialized or nested.
 */
#include "Tween/Tween.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"
#include "Tween/Internal/PathTween.h"
#include "Tween/Internal/SequenceCore.h"
#include "Tween/Internal/TweenRegistry.h"

namespace Engine
{
PMR_REFLECT_ENUM(LoopType, Restart, Yoyo, Incremental);
PMR_REFLECT_ENUM(UpdateType, Normal, Manual);
PMR_REFLECT_ENUM(PathType, Linear, CatmullRom, CubicBezier);
PMR_REFLECT_ENUM(PathMode, Ignore, Full3D, TopDown2D, Sidescroller2D);
// The axis values are single bits that combine, X with Y giving 2 | 4 = 6, hence the flags form
// here.
PMR_REFLECT_FLAGS(AxisConstraint, None, X, Y, Z, W);

TweenCore* Tween::core() const
{
    return TweenRegistry::Instance().Find(*this);
}

// Runs the change at most once, which is what lets the setters below move their captured
// callbacks, curves and texts. There is no nesting test, so ease or callbacks can still be set on
// a tween in a sequence. The handle comes back even when the tween is gone, so a chain of setters
// never breaks off.
Tween Tween::Configure(auto change) const
{
    if (TweenCore* tween = core())
    {
        change(*tween);
    }
    return *this;
}

// Calls a TweenCore member through a pointer unless the tween is nested, because its sequence then
// drives its time. A member pointer carries no default arguments, so callers have to pass the full
// list.
void Tween::Control(auto operation, auto... arguments) const
{
    if (TweenCore* tween = core(); tween != nullptr && !tween->isNested())
    {
        (tween->*operation)(arguments...);
    }
}

// Accepts a member function pointer or a lambda, as std::invoke handles both. For a tween that is
// gone it returns a value-initialized result: 0, false or an empty string. The read must return by
// value, since a reference type could not be built that way. The call inside decltype is never
// evaluated, so a null tween is not dereferenced there.
auto Tween::Query(auto read) const
{
    const TweenCore* tween = core();
    return tween != nullptr ? std::invoke(read, *tween) : decltype(std::invoke(read, *tween))();
}

Tween Tween::SetTarget(const Ref<Object>& target) const
{
    return Configure([&](TweenCore& tween) { tween.options.target = target; });
}

Tween Tween::SetEase(Ease ease, EaseShape shape) const
{
    return Configure([&](TweenCore& tween) { tween.SetEase(ease, shape); });
}

Tween Tween::SetEase(AnimationCurve curve) const
{
    return Configure([&](TweenCore& tween) { tween.SetEase(std::move(curve)); });
}

Tween Tween::SetDelay(float seconds) const
{
    // Control instead of Configure, so a nested tween keeps the delay with which it was added.
    Control(&TweenCore::SetDelay, seconds);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const
{
    Control(&TweenCore::SetLoops, loops, type);
    return *this;
}

Tween Tween::SetRelative(bool isRelative) const
{
    return Configure([&](TweenCore& tween) { tween.options.isRelative = isRelative; });
}

Tween Tween::SetSpeedBased(bool isSpeedBased) const
{
    return Configure([&](TweenCore& tween) { tween.options.isSpeedBased = isSpeedBased; });
}

Tween Tween::SetAxisConstraint(AxisConstraint axes) const
{
    return Configure([&](TweenCore& tween) { tween.options.axes = axes; });
}

Tween Tween::SetSnapping(bool snapping) const
{
    return Configure([&](TweenCore& tween) { tween.options.snapping = snapping; });
}

Tween Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) const
{
    return Configure([&](TweenCore& tween) {
        tween.options.updateType = type;
        tween.options.ignoresTimeScale = ignoreTimeScale;
    });
}

Tween Tween::SetAutoKill(bool autoKill) const
{
    return Configure([&](TweenCore& tween) { tween.options.autoKill = autoKill; });
}

Tween Tween::SetRecyclable(bool recyclable) const
{
    return Configure([&](TweenCore& tween) { tween.options.isRecyclable = recyclable; });
}

Tween Tween::SetPathMode(PathMode mode) const
{
    return Configure([&](TweenCore& tween) { tween.options.pathMode = mode; });
}

Tween Tween::SetPathColor(Color color) const
{
    return Configure([&](TweenCore& tween) { tween.extras().pathColor = color; });
}

Tween Tween::SetId(std::string id) const
{
    return Configure([&](TweenCore& tween) { tween.extras().id = std::move(id); });
}

Tween Tween::OnStart(Action<> callback) const
{
    return Configure([&](TweenCore& tween) { tween.extras().onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action<> callback) const
{
    return Configure([&](TweenCore& tween) { tween.extras().onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Action<> callback) const
{
    return Configure([&](TweenCore& tween) { tween.extras().onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Action<> callback) const
{
    return Configure([&](TweenCore& tween) { tween.extras().onComplete = std::move(callback); });
}

Tween Tween::OnKill(Action<> callback) const
{
    return Configure([&](TweenCore& tween) { tween.extras().onKill = std::move(callback); });
}

void Tween::Kill(bool complete) const
{
    // Complete goes through Control and the kill through Configure, so a nested tween skips the
    // completion but is still killed. Completing can already end the tween, by auto-kill or in a
    // callback; the second lookup then finds nothing and the kill is a no-op.
    if (complete)
    {
        Complete(true);
    }
    Configure([](TweenCore& tween) { tween.Kill(); });
}

void Tween::Complete(bool withCallbacks) const
{
    Control(&TweenCore::Complete, withCallbacks);
}

void Tween::Goto(float seconds, bool andPlay) const
{
    Control(&TweenCore::Goto, seconds, andPlay);
}

void Tween::Rewind(bool includeDelay) const
{
    Control(&TweenCore::Rewind, includeDelay);
}

// Rewind has to come first: it leaves the tween paused at the start, so the other order would end
// in a pause.
void Tween::Restart(bool includeDelay) const
{
    Rewind(includeDelay);
    PlayForward();
}

void Tween::Play() const
{
    // The argument tells TweenCore which way to run, so the present direction is handed back to it
    // unchanged.
    Control(&TweenCore::Play, IsBackwards());
}

void Tween::PlayForward() const
{
    Control(&TweenCore::Play, false);
}

void Tween::PlayBackwards() const
{
    Control(&TweenCore::Play, true);
}

void Tween::Pause() const
{
    Control(&TweenCore::Pause);
}

void Tween::TogglePause() const
{
    Control(&TweenCore::TogglePause);
}

void Tween::Flip() const
{
    Control(&TweenCore::Flip);
}

void Tween::SmoothRewind() const
{
    Control(&TweenCore::SmoothRewind);
}

void Tween::ForceInit() const
{
    Control(&TweenCore::Initialize);
}

void Tween::ManualUpdate(float deltaTime, float unscaledDeltaTime) const
{
    Control(&TweenCore::Advance, deltaTime, unscaledDeltaTime);
}

bool Tween::IsActive() const
{
    return core() != nullptr;
}

bool Tween::IsPlaying() const
{
    return Query(&TweenCore::isPlaying);
}

bool Tween::IsBackwards() const
{
    return Query(&TweenCore::isBackwards);
}

bool Tween::IsInitialized() const
{
    return Query(&TweenCore::isInitialized);
}

bool Tween::IsRelative() const
{
    return Query([](const TweenCore& tween) { return tween.options.isRelative; });
}

bool Tween::IsRecyclable() const
{
    return Query([](const TweenCore& tween) { return tween.options.isRecyclable; });
}

PathMode Tween::pathMode() const
{
    // Query would answer a missing tween with the zero value, Ignore; this getter answers Full3D
    // instead.
    const TweenCore* tween = core();
    return tween != nullptr ? tween->options.pathMode : PathMode::Full3D;
}

Color Tween::pathColor() const
{
    const TweenCore* tween = core();
    return tween != nullptr ? tween->pathColor() : Color::white;
}

bool Tween::IsComplete() const
{
    // Query alone answers false for a tween that is gone, and code that polls for the end would
    // then wait forever.
    return !IsActive() || Query(&TweenCore::isComplete);
}

float Tween::Delay() const
{
    return Query(&TweenCore::delay);
}

int Tween::Loops() const
{
    return Query(&TweenCore::loops);
}

int Tween::CompletedLoops() const
{
    return Query(&TweenCore::completedLoops);
}

// Both choices must have the same member pointer type for the conditional to compile, so a change
// to one signature has to be made to the other.
float Tween::Duration(bool includeLoops) const
{
    return static_cast<float>(Query(includeLoops ? &TweenCore::totalDuration : &TweenCore::loopDuration));
}

float Tween::Elapsed(bool includeLoops) const
{
    return static_cast<float>(Query(includeLoops ? &TweenCore::elapsed : &TweenCore::elapsedInLoop));
}

// A complete tween answers 1 at once, without a division. Otherwise both figures use the same
// scope: with four restarting loops of 2 s, 3 s in, the result is 3 / 8 = 0.375 over all loops and
// 1 / 2 = 0.5 within the loop.
float Tween::ElapsedPercentage(bool includeLoops) const
{
    return Query(&TweenCore::isComplete) ? 1.0f
                                         : Maths::InverseLerp(0.0f, Duration(includeLoops), Elapsed(includeLoops));
}

float Tween::ElapsedDirectionalPercentage() const
{
    return Query(&TweenCore::directionalFraction);
}

std::string Tween::Id() const
{
    return Query(&TweenCore::id);
}

float Tween::PathLength() const
{
    // A dynamic_cast of null yields null, so one test covers both a tween that is gone and one
    // that is not a path.
    const auto* path = dynamic_cast<const PathTween*>(core());
    return path != nullptr ? path->length() : 0.0f;
}

Vector3 Tween::PathGetPoint(float pathPercentage) const
{
    const auto* path = dynamic_cast<const PathTween*>(core());
    // The start value is the path's first waypoint, so no point is asked for until it has been
    // taken.
    return path != nullptr && path->isInitialized() ? path->PointAt(pathPercentage) : Vector3::zero;
}

std::vector<Vector3> Tween::PathGetDrawPoints(int subdivisionsXSegment) const
{
    const auto* path = dynamic_cast<const PathTween*>(core());
    return path != nullptr ? path->DrawPoints(subdivisionsXSegment) : std::vector<Vector3>();
}

void Tween::GotoWaypoint(int waypointIndex, bool andPlay) const
{
    auto* path = dynamic_cast<PathTween*>(core());
    // This bypasses Control because the time must be worked out from the path first, so the
    // nesting test is repeated here.
    if (path != nullptr && !path->isNested())
    {
        // Must precede WaypointTime, which depends on the start value as waypoint 0.
        path->Initialize();
        path->Goto(static_cast<float>(path->WaypointTime(waypointIndex)), andPlay);
    }
}

// Copies the handle first, then looks it up as a sequence. When that fails, for another kind of
// tween or one that is gone, the copy is overwritten with an empty handle.
Sequence::Sequence(Tween tween) : Tween(tween)
{
    if (dynamic_cast<SequenceCore*>(core()) == nullptr)
    {
        *this = Sequence();
    }
}

// The gate for every change to a timeline. When it refuses, the change does not run, so a tween
// passed for adding stays outside the sequence and plays on its own.
Sequence Sequence::Edit(auto change) const
{
    auto* sequence = dynamic_cast<SequenceCore*>(core());
    if (sequence != nullptr && !sequence->isInitialized() && !sequence->isNested())
    {
        change(*sequence);
    }
    return *this;
}

Sequence Sequence::Append(Tween tween) const
{
    return Edit([&](SequenceCore& sequence) { sequence.Insert(sequence.loopDuration(), tween); });
}

// With A of 1 s and then B of 2 s appended, B starts at 1 s; joining C starts it at 1 s too, while
// a further Append would start at 3 s if C is no longer than B.
Sequence Sequence::Join(Tween tween) const
{
    return Edit([&](SequenceCore& sequence) { sequence.Insert(sequence.joinTime(), tween); });
}

Sequence Sequence::Prepend(Tween tween) const
{
    return Edit([&](SequenceCore& sequence) { sequence.Prepend(tween); });
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const
{
    // Times given by the caller pass through NonNegative; those that Append and Join read from the
    // sequence itself do not.
    return Edit([&](SequenceCore& sequence) { sequence.Insert(NonNegative(atSeconds), tween); });
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return Edit([&](SequenceCore& sequence) { sequence.AppendInterval(NonNegative(seconds)); });
}

Sequence Sequence::AppendCallback(Action<> callback) const
{
    return Edit([&](SequenceCore& sequence) { sequence.InsertCallback(sequence.loopDuration(), std::move(callback)); });
}

Sequence Sequence::InsertCallback(float atSeconds, Action<> callback) const
{
    return Edit([&](SequenceCore& sequence) { sequence.InsertCallback(NonNegative(atSeconds), std::move(callback)); });
}
} // namespace Engine
