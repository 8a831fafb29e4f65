#pragma once

#include "Base/Callbacks/Delegate.h"

namespace Engine
{

/// The engine's clocks, in seconds. They move only when the frame loop steps, so a run is repeatable; a host that runs
/// in real time installs a real clock for `realtimeSinceStartup`.
class Time
{
public:
    /// Game time at the start of this frame; inside a fixed step, at that step.
    static float time();
    static double preciseTime();
    /// Game time since the last frame; inside a fixed step, the step. Inline: every animating behaviour reads it in
    /// every frame.
    static float deltaTime() { return s_DeltaTime; }
    static float smoothDeltaTime();

    /// The same without the time scale.
    static float unscaledTime();
    static float unscaledDeltaTime();

    static float fixedTime();
    static float fixedDeltaTime();
    /// Raises `ArgumentError` unless positive.
    static void setFixedDeltaTime(float seconds);

    static float timeScale();
    /// Takes effect with the next frame. Raises `ArgumentError` for a negative or non-finite scale.
    static void setTimeScale(float scale);

    /// A longer frame advances game time by only this much (before scaling). No limit by default.
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);

    /// Start-up is frame 1; every step of the frame loop adds one.
    static int frameCount();

    /// The real clock when one is installed, which also moves within a frame; otherwise the unscaled time.
    static float realtimeSinceStartup();
    static double preciseRealtime();
    static void SetRealClock(Func<double()> secondsSinceStartup);

    /// Whether a clock has reached a moment, forgiving the rounding that fifty steps of 0.02f gather.
    static bool HasReached(double now, double moment);

private:
    friend class FrameLoop;

    static void BeginFrame(float realSeconds);
    /// Enters the next fixed step if one is due; otherwise leaves the fixed steps and answers false.
    static bool NextFixedStep();
    /// Sets what `deltaTime` answers from the clocks.
    static void RefreshDeltaTime();

    static inline float s_DeltaTime = 0.0f;
};

} // namespace Engine
