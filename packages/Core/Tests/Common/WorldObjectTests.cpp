/*
 * Checks helpers that act on scene objects from outside: billboards turned to the camera, a time
 * scale spread over a hierarchy, and switches that toggle other objects. The billboard manager is
 * a shared instance that goes through its registered entries once a frame, so changes show after a
 * step. The cases concentrate on inactive, disabled, null or destroyed objects among those being
 * handled.
 */
#include "Core/Runtime/Common/PmrTimeScaleModule.h"
#include "Core/Runtime/Common/SetSceneObjectActive.h"
#include "Core/Runtime/Common/SpriteRendererBillboardBehaviourManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"
#include "Skeletal/SkeletonAnimation.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using Billboards = SpriteRendererBillboardBehaviourManager;

// The roll of 45 is there to be ignored.
void AddTiltedCamera()
{
    const auto camera = SceneObject::Create()->AddComponent<Camera>();
    camera->sceneObject()->setTag("MainCamera");
    camera->transform()->setEulerAngles({30, 60, 45});
}

bool IsTurned(const Ref<Component>& billboard)
{
    // Expects the camera's pitch and yaw but no roll, so a billboard stays upright under a rolled
    // camera.
    return Quaternion::Approximately(billboard->transform()->rotation(), Quaternion::Euler(30, 60, 0));
}

TEST(Billboards, OnlyActiveRegisteredOnesFaceAsTheCameraDoes)
{
    const LogCapture log;
    const auto add = [] { return SceneObject::Create()->AddComponent<SpriteRendererBillboardBehaviour>(); };
    const auto removed = add();
    const auto hidden = add();
    const auto shown = add();
    const auto disabled = SceneObject::Create()->AddComponent<SetSceneObjectActive>();
    Billboards::Instance()->Add(disabled);
    // No camera exists yet; this frame must pass without an error.
    StepFrame();

    AddTiltedCamera();
    // Taken before the component is destroyed, as its rotation is still checked afterwards.
    const auto removedNode = removed->transform();
    DestroyImmediate(removed);
    hidden->sceneObject()->SetActive(false);
    disabled->setEnabled(false);
    StepFrame();
    EXPECT_TRUE(IsTurned(shown));
    EXPECT_FALSE(IsTurned(removedNode) || IsTurned(hidden) || IsTurned(disabled));
    // One entry went back to the pool, that of the destroyed behaviour. The hidden and disabled
    // ones keep theirs and turn again without being added anew.
    EXPECT_EQ(BillboardUpdate::s_Pool()->countInactive(), 1);

    hidden->sceneObject()->SetActive(true);
    disabled->setEnabled(true);
    StepFrame();
    EXPECT_TRUE(IsTurned(hidden) && IsTurned(disabled));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Billboards, WhatIsDestroyedWithoutRemovalCostsOnePass)
{
    const LogCapture log;
    AddTiltedCamera();
    const auto behaviour = SceneObject::Create()->AddComponent<SetSceneObjectActive>();
    const auto object = SceneObject::Create();
    const auto last = SceneObject::Create()->transform();
    Billboards::Instance()->Add(behaviour);
    Billboards::Instance()->Add(object->transform());
    Billboards::Instance()->Add(last);
    // Both are destroyed while still registered, ahead of the last entry.
    DestroyImmediate(behaviour);
    DestroyImmediate(object);

    StepFrame();
    // The pass that meets the dead entries logs one error and does not reach the last node; later
    // passes do.
    EXPECT_FALSE(IsTurned(last));
    StepFrames(2);
    EXPECT_TRUE(IsTurned(last));
    EXPECT_EQ(log.errors().size(), 1U);
}

TEST(TimeScaleModule, ReachesInactiveDescendantsAndSurvivesLosses)
{
    const auto root = SceneObject::Create();
    const auto child = SceneObject::Create("Child", root->transform());
    // An inactive child must still be collected.
    child->SetActive(false);
    const auto lost = root->AddComponent<Animator>();
    const auto animator = child->AddComponent<Animator>();
    const auto particles = child->AddComponent<ParticleSystem>();
    const auto skeleton = child->AddComponent<SkeletonAnimation>();
    const auto module = New<PmrTimeScaleModule>();
    module->Collect(root);
    // Destroyed after being collected, so SetTimeScale meets a dead reference and still has to
    // reach the rest.
    DestroyImmediate(lost);
    module->SetTimeScale(0.5f);
    EXPECT_THAT((std::array{animator->speed, particles->simulationSpeed, skeleton->timeScale}), testing::Each(0.5f));
}

TEST(ObjectSwitches, PlainOneFollowsItsOwnEnabling)
{
    const auto lamp = SceneObject::Create();
    const auto toggle = SceneObject::Create()->AddComponent<SetSceneObjectActive>();
    // The null comes first, so stopping at it would leave the lamp untouched.
    SetField(toggle, "m_ControlledSceneObjects", std::vector<Ref<SceneObject>>{nullptr, lamp});
    // The component begins enabled, so starting with false makes both rounds a real change.
    for (const bool isOn : {false, true})
    {
        toggle->setEnabled(isOn);
        EXPECT_EQ(lamp->activeSelf(), isOn);
    }
}

TEST(ObjectSwitches, DelayedOneStartsOverWhenEnabledAgain)
{
    const auto lamp = SceneObject::Create();
    // Kept asleep until its fields are set, so that it wakes with the right delay.
    const auto timer = AddAsleep<DelaySetSceneObjectActive>();
    SetField(timer, "m_ControlledSceneObjects", std::vector{lamp});
    SetField(timer, "m_DelayTime", 1.0f);
    timer->sceneObject()->SetActive(true);
    EXPECT_TRUE(lamp->activeSelf());

    // These 2 seconds exceed the delay but must not count after the component is enabled again.
    StepFrame(2.0f);
    timer->setEnabled(false);
    timer->setEnabled(true);
    StepFrame(1.0f);
    // A frame of exactly the delay leaves the lamp off, and the next one switches it on.
    EXPECT_FALSE(lamp->activeSelf());
    StepFrame();
    EXPECT_TRUE(lamp->activeSelf());
}

} // namespace

} // namespace Palomir
