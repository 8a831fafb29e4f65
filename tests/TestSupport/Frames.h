#pragma once

#include "Base/Callbacks/FunctionRef.h"

namespace TestSupport
{

/// The length of a test frame unless one is given: one fixed step.
inline constexpr float k_FrameSeconds = 0.02f;

void StepFrame(float seconds = k_FrameSeconds);
void StepFrames(int count, float secondsEach = k_FrameSeconds);

/// Steps default frames until that much unscaled time has passed.
void StepSeconds(float seconds);

/// Steps frames until the condition holds, and answers whether it came to hold. For work on other threads and on the
/// network: it gives up by the wall clock, and yields the processor between frames.
[[nodiscard]] bool StepUntil(Engine::FunctionRef<bool()> condition, float secondsEach = k_FrameSeconds);

} // namespace TestSupport
