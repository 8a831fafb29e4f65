#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Core/Runtime/EntitySystem/PmrEntityDragControler.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RoundColliders.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Layers.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"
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
using testing::ElementsAre;
using testing::IsEmpty;

/// A camera that looks straight down on flat ground, where an actor stands at (0, 0.5, 0).
class DragControl : public testing::Test
{
protected:
    DragControl()
    {
        Layers::SetName(k_ActorLayer, "ActorLayer");
        camera->transform()->SetPositionAndRotation({0, 20, 0}, Quaternion::Euler(90, 0, 0));
        const auto mapCamera = AddAsleep<RigMapCamera>(); // Asleep, so that no rig moves the view.
        SetField(mapCamera, "m_MainActorCamera", camera);
        PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(mapCamera));
        SceneObject::Create("Ground")->AddComponent<BoxCollider>()->size = {100, 0.001f, 100};

        drag = New<PmrEntityDragControler>();
        drag->BeginDragEvt += Note("begin");
        drag->OnClickEvt += Note("click");
        drag->InDragEvt += Note("drag");
        drag->EndDragEvt += Note("end");
    }

    ~DragControl() override { drag->Dispose(); }

    template <class Shape>
    static Ref<Transform> AddActor(Vector3 position)
    {
        const auto root = SceneObject::Create("Actor")->transform();
        const auto body = SceneObject::Create("Body", SceneObject::Create("Colliders", root)->transform());
        body->setLayer(k_ActorLayer);
        body->AddComponent<Shape>();
        root->setPosition(position);
        return root;
    }

    PmrEntityDragControler::BeginDragDel Note(std::string call)
    {
        return [this, call](const Ref<Transform>& dragged) {
            EXPECT_TRUE(dragged == actor);
            calls.push_back(call);
        };
    }

    void Touch(Vector3 worldPoint, int frames = 1) const
    {
        Input::InjectTouch(0, camera->WorldToScreenPoint(worldPoint).xy());
        StepFrames(frames);
    }

    static void Lift(int frames = 2)
    {
        Input::InjectTouchEnd(0);
        StepFrames(frames);
    }

    static constexpr int k_ActorLayer = 9;

    const Ref<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    const Ref<Transform> actor = AddActor<BoxCollider>({0, 0.5f, 0});
    Ref<PmrEntityDragControler> drag;
    std::vector<std::string> calls;
};

TEST(DragControlSetup, NeedsARigMapCamera)
{
    EXPECT_THROW(New<PmrEntityDragControler>(), NullReferenceError);
}

TEST_F(DragControl, OnlyABoxOnTheActorLayerIsPickedAndAQuickReleaseClicks)
{
    const auto ball = AddActor<SphereCollider>({5, 0.5f, 0});
    for (const Vector3 point : {Vector3(-5, 0, 0), ball->position(), actor->position()})
    {
        Touch(point);
        Lift();
    }
    EXPECT_THAT(calls, ElementsAre("begin", "click", "end"));
}

TEST_F(DragControl, ActorFollowsTheTouchAtItsHeightAndStaysWhereDropped)
{
    drag->AddCheckReturnEvt([](const Ref<Transform>&, Vector3&) { return false; });
    Touch(actor->position());
    Touch({4, 0, 3}, 44);
    Lift(10);
    EXPECT_THAT(actor->position(), IsNear(Vector3(4, 0.5f, 3), 0.3f));
    EXPECT_EQ(actor->position().y, 0.5f);
    EXPECT_THAT(calls, ElementsAre("begin", "drag", "drag", "drag", "drag", "end"));
}

TEST_F(DragControl, ActorTravelsToWhereTheGameSendsIt)
{
    drag->AddCheckReturnEvt([](const Ref<Transform>&, Vector3& target) {
        target = {-2, 0.5f, 1};
        return true;
    });
    Touch(actor->position());
    Touch({4, 0, 3}, 6);
    Lift();
    EXPECT_THAT(calls, ElementsAre("begin"));
    StepSeconds(2.0f);
    EXPECT_EQ(actor->position(), Vector3(-2, 0.5f, 1));
    EXPECT_THAT(calls, ElementsAre("begin", "end"));
}

TEST_F(DragControl, TouchesOnTheWayBackAreIgnoredAndTheNextDragStartsAfresh)
{
    drag->AddCheckReturnEvt([](const Ref<Transform>&, Vector3& target) {
        target = {-6, 0.5f, 0};
        return true;
    });
    Touch(actor->position());
    Touch({4, 0, 0}, 12);
    Lift(1);
    Touch(actor->position(), 3);
    Lift(1);
    EXPECT_THAT(calls, ElementsAre("begin", "drag"));
    EXPECT_FALSE(actor->position() == Vector3(-6, 0.5f, 0));

    StepSeconds(2.0f);
    EXPECT_EQ(actor->position(), Vector3(-6, 0.5f, 0));
    Touch(actor->position());
    Lift(3); // It is sent back to where it already is.
    EXPECT_THAT(calls, ElementsAre("begin", "drag", "end", "begin", "click", "end"));
}

TEST_F(DragControl, PointerPicksButOnlyATouchMovesTheActor)
{
    const auto point = [this](Vector3 world) { Input::InjectPointerMove(camera->WorldToScreenPoint(world).xy()); };
    point(actor->position());
    Input::InjectKey(Key::PrimaryButton, true);
    StepFrame();
    point({4, 0, 3});
    StepFrames(10);
    EXPECT_EQ(actor->position(), Vector3(0, 0.5f, 0));
    Input::InjectKey(Key::PrimaryButton, false);
    StepFrames(2);
    EXPECT_THAT(calls, ElementsAre("begin", "drag", "end"));
}

TEST_F(DragControl, DestroyedActorEndsItsDrag)
{
    const LogCapture log;
    Touch(actor->position());
    DestroyImmediate(actor->sceneObject());
    Touch({4, 0, 3}, 2);
    EXPECT_THAT(calls, ElementsAre("begin", "end"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(DragControl, NothingHappensAfterDisposal)
{
    drag->BeginDragEvt += [this](const Ref<Transform>&) { drag->Dispose(); };
    Touch(actor->position());
    Touch({4, 0, 3}, 20);
    Lift();
    EXPECT_THAT(calls, ElementsAre("begin"));
    EXPECT_THAT(actor->position(), IsNear(Vector3(0, 0.5f, 0)));
}

} // namespace

} // namespace Palomir
