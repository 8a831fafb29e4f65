#pragma once

#include "Engine/Log/EngineLog.h"
#include "Tween/Tween.h"

#include <memory>
#include <memory_resource>

namespace Engine
{
/// Takes an object's memory from the pool that all tweens share, so that starting one allocates nothing once warm.
struct TweenMemory
{
    static std::pmr::memory_resource& Pool();
    static void* operator new(std::size_t size) { return Pool().allocate(size); }
    static void operator delete(void* memory, std::size_t size) { Pool().deallocate(memory, size); }
};

/// A length of time from a caller: what is negative or NaN counts as none.
constexpr float NonNegative(float seconds)
{
    return seconds > 0.0f ? seconds : 0.0f;
}

/// The timeline behind a Tween handle: delay, loops, direction and callbacks. Subclasses say what a moment of it looks
/// like. TweenRegistry owns it and frees it only between updates, so it outlives any callback that kills it.
class TweenCore : public TweenMemory
{
public:
    /// The time of a tween that has not begun. It differs from 0, at which a tween without length is complete.
    static constexpr double BeforeStart = -1.0;

    struct Options
    {
        Weak<Object> target;
        UpdateType updateType = UpdateType::Normal;
        AxisConstraint axes = AxisConstraint::None;
        bool ignoresTimeScale = false;
        bool autoKill = true;
        bool isRelative = false;
        bool isSpeedBased = false;
        bool snapping = false;
        bool isRecyclable = false;
        PathMode pathMode = PathMode::Full3D;
    };

    /// What most tweens lack, kept apart so that an update touches little memory.
    struct Extras : TweenMemory
    {
        Action<> onStart;
        Action<> onUpdate;
        Action<> onStepComplete;
        Action<> onComplete;
        Action<> onKill;
        AnimationCurve easeCurve;
        std::string id;
        Color pathColor = Color::white;
    };

    TweenCore(float duration, Ease ease);
    virtual ~TweenCore() = default;

    Extras& extras();
    void SetEase(Ease ease, EaseShape shape);
    void SetEase(AnimationCurve curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);

    /// Hands control to a sequence, which needs the length at once: a speed is measured against the present value.
    void Nest();

    /// Takes the start value, the first time only.
    void Initialize();

    void Advance(float deltaTime, float unscaledDeltaTime);

    /// Moves to a time counted over all loops. Every way of moving a tween ends up here.
    void Seek(double time, bool withCallbacks);

    void Complete(bool withCallbacks);
    void Goto(float seconds, bool andPlay);
    void Rewind(bool includeDelay);
    void Play(bool backwards);
    void Pause() { m_IsPlaying = false; }
    void TogglePause();
    void Flip();
    void SmoothRewind();
    void Kill();

    /// False once killed, and also from the moment the target is gone.
    bool isAlive() const { return !m_IsKilled && !options.target.isDestroyed(); }
    bool isKilled() const { return m_IsKilled; }
    bool isNested() const { return m_IsNested; }
    bool isInitialized() const { return m_IsInitialized; }
    bool isPlaying() const { return m_IsPlaying; }
    bool isBackwards() const { return m_IsBackwards; }
    bool isComplete() const { return m_IsComplete; }
    float delay() const { return m_Delay; }
    int loops() const { return m_Loops; }
    int completedLoops() const { return m_CompletedLoops; }
    double loopDuration() const { return m_Duration; }
    double totalDuration() const;
    double elapsed() const { return m_Elapsed; }
    double elapsedInLoop() const;
    float directionalFraction() const;
    std::string id() const { return m_Extras ? m_Extras->id : std::string(); }
    Color pathColor() const { return m_Extras ? m_Extras->pathColor : Color::white; }

    Options options;

protected:
    /// One step can cross any number of loops; only this many of them are acted out.
    static constexpr int MostLoopsPerStep = 1024;

    /// A moment of the timeline. On the way back of a yoyo, time and fraction fall.
    struct Moment
    {
        int loop = 0;
        double time = BeforeStart; ///< Seconds into the loop.
        float fraction = 0.0f;     ///< The same as a share of the loop, before easing.
    };

    /// Reads the start value and gives the distance from there to the end value.
    virtual float Capture() = 0;
    virtual void Apply(const Moment& moment, bool withCallbacks) = 0;
    virtual void OnKilled() {}

    float Eased(float fraction) const;
    bool isLinear() const { return m_Ease == GetEaseFunction(Ease::Linear); }
    LoopType loopType() const { return m_LoopType; }
    bool IsReturning(int loop) const { return m_LoopType == LoopType::Yoyo && loop % 2 != 0; }
    void setLoopDuration(double seconds) { m_Duration = seconds; }

    /// Changes whenever the tween is moved or killed. Code that finds it changed after calling out has been overtaken
    /// and must stop.
    std::uint32_t revision() const { return m_Revision; }

    /// Runs a callback that may be unset, and logs its errors.
    static void Invoke(const Action<>& callback);

private:
    int LoopAt(double elapsed) const;
    void AdvanceInFull(float step);
    Moment MoveClock(double time);
    void CaptureAndResolveSpeed();
    bool Start();
    void KillOnError(auto step);
    void NotifyMoved(int loopsBefore, bool hasJustCompleted, bool withCallbacks);

    /// Runs a callback; false when that moved or killed the tween.
    bool Notify(Action<> Extras::* callback);

    double m_Duration;
    double m_Elapsed = 0.0;
    EaseFunction m_Ease; ///< Null while the curve in the extras is used.
    std::unique_ptr<Extras> m_Extras;
    EaseShape m_EaseShape;
    float m_Delay = 0.0f;
    float m_DelayLeft = 0.0f;
    int m_Loops = 1;
    int m_CompletedLoops = 0;
    LoopType m_LoopType = LoopType::Restart;
    std::uint32_t m_Revision = 0;
    bool m_IsKilled = false;
    bool m_IsNested = false;
    bool m_IsInitialized = false;
    bool m_HasStarted = false;
    bool m_IsPlaying = true;
    bool m_IsBackwards = false;
    bool m_IsComplete = false;
    bool m_IsRewinding = false;  ///< Playing backwards to the start, where it is to be rewound.
    bool m_EasesOutQuad = false; ///< m_Ease is the default ease, which Eased runs inline.
};

// What every tween does in every frame is inline.

[[gnu::always_inline]] inline void TweenCore::KillOnError(auto step)
{
    if (!Guard(step))
    {
        Kill();
    }
}

[[gnu::always_inline]] inline void TweenCore::Advance(float deltaTime, float unscaledDeltaTime)
{
    if (!m_IsPlaying)
    {
        return;
    }
    const float step = NonNegative(options.ignoresTimeScale ? unscaledDeltaTime : deltaTime);
    const double time = m_Elapsed + step;

    // Most steps stay well inside the first loop with nobody listening, and only have a value to write.
    constexpr double EndMargin = 0.001;
    if (m_Extras || m_IsBackwards || !m_HasStarted || m_DelayLeft > 0.0f || time + EndMargin >= m_Duration)
    {
        AdvanceInFull(step);
        return;
    }
    m_Elapsed = time;
    ++m_Revision;
    KillOnError([&] { Apply({0, time, static_cast<float>(time) / static_cast<float>(m_Duration)}, true); });
}

inline float TweenCore::Eased(float fraction) const
{
    if (m_EasesOutQuad)
    {
        return OutQuadEase(fraction);
    }
    return m_Ease != nullptr ? m_Ease(fraction, m_EaseShape)
                             : m_Extras->easeCurve.Evaluate(fraction * m_Extras->easeCurve.endTime());
}
} // namespace Engine
