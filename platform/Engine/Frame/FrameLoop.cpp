/*
 * Drives one frame through its clocks, behaviour passes, routines and stage listeners in a fixed
 * order, then carries out the destruction that has come due. Listeners attach through one event
 * per stage. A flag keeps frames from nesting, and ending the run uses the same cleanup as a
 * frame.
 */
#include "Engine/Frame/FrameLoop.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/BehaviourPasses.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Routines/RunningRoutine.h"
#include "Engine/Scenes/Scene.h"

#include <array>
#include <cmath>

namespace Engine
{

namespace
{

// Relies on `End` being the last stage; one added after it would lie outside the array in `On`.
constexpr std::size_t k_StageCount = static_cast<std::size_t>(FrameStage::End) + 1;

bool s_IsInFrame = false;

void RunStage(FrameStage stage)
{
    RaiseGuarded(FrameLoop::On(stage));
}

void EndFrame()
{
    Detail::DestroyDueObjects();
    Lifetime::EndFrame();
}

} // namespace

void FrameLoop::Step(float realSeconds)
{
    using Detail::BehaviourPasses;
    using Detail::FramePass;

    if (s_IsInFrame)
    {
        throw InvalidOperationError("A frame cannot be stepped from inside a frame");
    }
    // Checked before anything changes, so a refused call leaves clocks and flag alone. Zero is
    // accepted; NaN and infinity are not.
    if (!std::isfinite(realSeconds) || realSeconds < 0.0f)
    {
        throw ArgumentError("A frame's length must be finite and not negative");
    }
    s_IsInFrame = true;

    Time::BeginFrame(realSeconds);
    RunStage(FrameStage::Begin);
    // Behaviours enabled so far get their `Start` before the first fixed step is asked for, even
    // in a frame that has none.
    BehaviourPasses::AdmitEnabled();

    // Runs as often as the clock grants, possibly not at all.
    while (Time::NextFixedStep())
    {
        BehaviourPasses::Run(FramePass::FixedUpdate);
        RunStage(FrameStage::FixedStep);
        RunningRoutine::ResumeDue(Wait::Point::FixedStep);
    }

    BehaviourPasses::Run(FramePass::Update);
    RunningRoutine::ResumeDue(Wait::Point::Update);
    RunStage(FrameStage::AfterUpdate);

    BehaviourPasses::Run(FramePass::LateUpdate);
    RunStage(FrameStage::AfterLateUpdate);

    RunStage(FrameStage::Render);
    BehaviourPasses::Run(FramePass::GUI);

    RunningRoutine::ResumeDue(Wait::Point::FrameEnd);
    RunStage(FrameStage::End);
    EndFrame();

    s_IsInFrame = false;
}

Event<>& FrameLoop::On(FrameStage stage)
{
    return Immortal<std::array<Event<>, k_StageCount>, FrameLoop>().at(static_cast<std::size_t>(stage));
}

void FrameLoop::Shutdown()
{
    Application::NotifyQuit();
    Scenes::DestroyEverything();
    // No further frame follows to do this cleanup after the objects are destroyed.
    EndFrame();
}

} // namespace Engine
