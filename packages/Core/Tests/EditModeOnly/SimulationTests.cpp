#include "Core/Runtime/EditModeOnly/RenderableSimulatorDataViewer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Application/Application.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scenes/SceneObject.h"
#include "TestSupport/Authoring.h"

#include <gtest/gtest.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using Mode = AnimatorSimulation::AnimatorSimulationMode;

class RenderableSimulation : public testing::Test
{
protected:
    /// Its one state is a second long.
    Ref<Animator> AddAnimator() const
    {
        const auto controller = New<AnimatorController>();
        controller->layers = {{.states = {{.name = "Idle"}}}};
        const auto added = SceneObject::Create("Model", root->transform())->AddComponent<Animator>();
        added->setController(controller);
        return added;
    }

    float shownTime() const { return animator->GetCurrentStateInfo(0).normalizedTime; }

    static constexpr float k_OneStep = 0.017f;

    const Ref<SceneObject> root = SceneObject::Create();
    const Ref<Animator> animator = AddAnimator();
};

TEST_F(RenderableSimulation, ScrubsWithinTheBakedTime)
{
    AddAnimator()->sceneObject()->SetActive(false);
    const auto particles = root->AddComponent<ParticleSystem>();
    const auto data = New<RenderableSimulatorData>(root, 3.0f);
    data->Bake();
    EXPECT_EQ(animator->recorder().startTime(), 0.0f);
    EXPECT_NEAR(animator->recorder().stopTime(), 3.0f, 1e-3f);
    EXPECT_EQ(data->animatorSimulation.at(1).animatorRecorderMode, Mode::Offline);

    for (const float time : {2.0f, 0.5f})
    {
        data->Evaluate(time);
        EXPECT_NEAR(shownTime(), time, k_OneStep);
        EXPECT_NEAR(particles->time(), time, 1e-4f);
    }
    data->Evaluate(4.0f);
    EXPECT_NEAR(shownTime(), 0.5f, k_OneStep);
}

TEST_F(RenderableSimulation, PlaybackRestsWhileTheObjectIsInactive)
{
    const auto data = New<RenderableSimulatorData>(root, 1.0f);
    data->Bake();
    root->SetActive(false);
    data->Evaluate(0.25f);
    EXPECT_EQ(data->animatorSimulation[0].animatorRecorderMode, Mode::StopPlayback);
    root->SetActive(true);
    data->Evaluate(0.75f);
    EXPECT_NEAR(shownTime(), 0.75f, k_OneStep);
}

TEST_F(RenderableSimulation, BakingAgainRecordsAfresh)
{
    const auto data = New<RenderableSimulatorData>(root, 1.0f);
    data->Bake();
    data->Evaluate(0.5f);
    data->maxSimulationTime = 2.0f;
    data->Bake();
    ASSERT_EQ(data->animatorSimulation.size(), 1U);
    EXPECT_NEAR(animator->recorder().stopTime(), 2.0f, 1e-3f);
    data->Evaluate(1.5f);
    EXPECT_NEAR(shownTime(), 1.5f, k_OneStep);
}

TEST_F(RenderableSimulation, ParticlesCountFromWhenTheyBeganToPlay)
{
    const auto particles = root->AddComponent<ParticleSystem>();
    ParticleSystemSimulation simulation(particles);
    particles->Stop(false, ParticleStopMode::StopEmittingAndClear);
    simulation.Recording(0.0f);
    particles->Play();
    simulation.Recording(0.5f);
    simulation.Recording(1.0f);
    simulation.Playback(2.0f);
    EXPECT_NEAR(particles->time(), 1.5f, 1e-4f);
}

TEST_F(RenderableSimulation, ViewerBakesOnlyInAnEditorAndDropsStaleData)
{
    const auto viewer = New<RenderableSimulatorDataViewer>(root);
    const auto show = [&](float time) {
        SetField(viewer, "m_EditorPlaybackDynamicProgressBar", time);
        viewer->OnPlaybackTimeChanged();
        return shownTime();
    };
    viewer->Bake();
    EXPECT_EQ(show(1.0f), 0.0f);

    Application::environment().platform = RuntimePlatform::LinuxEditor;
    viewer->Bake();
    EXPECT_NEAR(show(1.0f), 1.0f, k_OneStep);
    viewer->OnPlaybackMaxChanged();
    EXPECT_NEAR(show(2.0f), 1.0f, k_OneStep);
}

} // namespace

} // namespace Palomir
