/*
 * Checks the relay components, which receive engine messages on a scene object and pass them to a
 * script bound to them. Most scripts here add a word to a text for each call, and the tests
 * compare that text as a whole, so that a missing, repeated or misplaced call shows. Messages come
 * from stepped frames, from injected input and contacts, or straight from Send. Binding also
 * decides whether the relay is enabled, which the script hears as well.
 */
#include "Base/Text/Format.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourAnimatorMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourApplicationMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourAudioMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourCameraMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourCollision2DMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourCollisionMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourInputMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourRendererMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourTransformMessage.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Application/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;

// Derives from the script interface of one relay, so that a single template records the enable,
// disable and destroy calls for all of them. The space after each word is part of the expected
// texts.
template <class Script>
struct Listener : Script
{
    void OnRelayEnable() override { heard += "enable "; }
    void OnRelayDisable() override { heard += "disable "; }
    void OnRelayDestroy() override { heard += "destroy "; }

    // Empties the record as it returns it, so that each check sees only the calls since the one
    // before.
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

struct TransformScript : Listener<IPmrBehaviourTransformMessageScript>
{
    void OnChildrenChanged() override { heard += "children "; }
    void OnParentChanged() override { heard += "parent "; }
};

struct PointerScript : Listener<IPmrBehaviourInputMessageScript>
{
    void OnPointerPressed() override { heard += "press "; }
    void OnPointerDragged() override { heard += "drag "; }
    void OnPointerEntered() override { heard += "enter "; }
    void OnPointerExited() override { heard += "exit "; }
    void OnPointerHovering() override { heard += "hover "; }
    void OnPointerReleased() override { heard += "release "; }
    void OnPointerClicked() override { heard += "click "; }
};

struct CameraScript : Listener<IPmrBehaviourCameraMessageScript>
{
    void OnCameraBeforeCull() override { heard += "cull "; }
    void OnCameraObjectRender() override { heard += "objects "; }
    void OnCameraBeforeRender() override { heard += "before "; }
    void OnCameraAfterRender() override { heard += "after "; }

    void OnCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override
    {
        // The second value tells whether there is a destination texture. No space follows, as the
        // image is the last call of a camera's turn.
        heard += Format("image {0} {1}", source->width(), destination != nullptr);
    }
};

struct ContactScript : Listener<IPmrBehaviourCollisionMessageScript>
{
    void OnContactBegin(const Collision& collision) override
    {
        // Needs at least one contact point, because at(0) throws on an empty list. The normal's
        // sign shows from which side the contact is told.
        heard += Format("begin {0} {1} ", collision.collider->name(), collision.contacts.at(0).normal.y);
    }

    void OnContactEnd(const Collision&) override { heard += "end "; }
    void OnContactStay(const Collision&) override { heard += "stay "; }
    void OnJointBroken(float force) override { heard += Format("break {0} ", force); }
    void OnCharacterControllerHit(const CharacterControllerHit&) override { heard += "walk "; }
    void OnParticleHit(const Ref<SceneObject>& other) override { heard += "hit " + other->name() + " "; }
    void OnOverlapBegin(const Ref<Collider>& other) override { heard += "in " + other->name() + " "; }
    void OnOverlapEnd(const Ref<Collider>&) override { heard += "out "; }
    void OnOverlapStay(const Ref<Collider>&) override { heard += "within "; }
    void OnParticleOverlap() override { heard += "particles "; }
};

struct Contact2DScript : Listener<IPmrBehaviourCollision2DMessageScript>
{
    void OnContactBegin2D(const Collision2D& collision) override
    {
        // Prints only the number of points, so the message may come without any.
        heard += Format("begin {0} ", collision.points.size());
    }
    void OnContactEnd2D(const Collision2D&) override { heard += "end "; }
    void OnContactStay2D(const Collision2D&) override { heard += "stay "; }
    void OnJointBroken2D(const Ref<Joint2D>&) override { heard += "break "; }
    void OnOverlapBegin2D(const Ref<Collider2D>&) override { heard += "in "; }
    void OnOverlapEnd2D(const Ref<Collider2D>&) override { heard += "out "; }
    void OnOverlapStay2D(const Ref<Collider2D>&) override { heard += "within "; }
};

struct AnimatorScript : Listener<IPmrBehaviourAnimatorMessageScript>
{
    void OnAnimatorInverseKinematics(int layerIndex) override { heard += Format("layer {0} ", layerIndex); }
    void OnAnimatorRootMotion() override { heard += "motion "; }
};

struct ApplicationScript : Listener<IPmrBehaviourApplicationMessageScript>
{
    void OnAppFocusChanged(bool focus) override { heard += Format("focus {0} ", focus); }
    void OnAppPauseChanged(bool pause) override { heard += Format("pause {0} ", pause); }
    void OnAppQuitting() override { heard += "quit "; }
};

struct MuteLastChannelScript : Listener<IPmrBehaviourAudioMessageScript>
{
    // Samples of all channels lie side by side, so with two channels index 1 is the last channel's
    // first sample. The others keep their values.
    void OnAudioSamples(std::span<float> data, int channels) override { data[channels - 1] = 0.0f; }
};

struct RendererScript : Listener<IPmrBehaviourRendererMessageScript>
{
    void OnBeforeObjectRender() override { heard += "draw "; }
    void OnBecomeVisible() override { heard += "visible "; }
    void OnBecomeInvisible() override { heard += "invisible "; }
};

// Adds the relay to the same scene object as the given component, where the engine's messages
// arrive, and binds a new script with the relay enabled. The script is returned so that the test
// can read its record.
template <class Relay, class Script>
Ref<Script> Listen(const Ref<Component>& beside)
{
    Ref<Script> script = New<Script>();
    beside->AddComponent<Relay>()->Bind(script, true);
    return script;
}

TEST(MessageRelays, TellOnlyTheBoundScriptOfTheirLifeAndMessages)
{
    const auto relay = SceneObject::Create()->AddComponent<PmrBehaviourTransformMessage>();
    const auto script = New<TransformScript>();
    // Switched off first, to show that binding with false leaves the relay disabled.
    relay->setEnabled(false);
    relay->Bind(script, false);
    EXPECT_FALSE(relay->enabled());

    // Binding the same script with true enables the relay, and that is the first word heard. The
    // earlier binding with false was silent.
    relay->Bind(script, true);
    SceneObject::Create("Child", relay->transform());
    relay->transform()->SetParent(SceneObject::Create()->transform());
    // Passing true disables the relay as well, and the script still hears of it before it is let
    // go.
    relay->Unbind(true);
    EXPECT_EQ(script->Take(), "enable children parent disable ");

    const auto stranger = New<PointerScript>();
    relay->Bind(script, false);
    // The stranger implements another relay's interface and is not taken, but the script bound
    // before is let go too. The relay is enabled by this call, yet nobody hears that or the change
    // of parent.
    relay->Bind(stranger, true);
    relay->transform()->SetParent(nullptr);
    EXPECT_EQ(script->Take() + stranger->Take(), "");

    relay->Bind(script, false);
    DestroyImmediate(relay);
    // The relay was left enabled above, so destroying it disables it first.
    EXPECT_EQ(script->Take(), "disable destroy ");
    // The destroyed relay no longer holds the script, and the test has the last reference.
    EXPECT_TRUE(script.isUnique());
}

TEST(MessageRelays, FollowThePointerOverACollider)
{
    // Stands back along z, so that the collider at the origin is in front of the camera.
    SceneObject::Create()->AddComponent<Camera>()->transform()->setPosition({0, 0, -10});
    const auto script =
        Listen<PmrBehaviourInputMessage, PointerScript>(SceneObject::Create()->AddComponent<BoxCollider>());
    // Moves the pointer, sets the button, lets one frame pass and returns what the script heard in
    // that frame alone.
    const auto point = [&](Vector2 position, bool isDown) {
        Input::InjectPointerMove(position);
        Input::InjectKey(Key::PrimaryButton, isDown);
        StepFrame();
        return script->Take();
    };
    // The middle of the screen, where the collider is. The other point lies near a corner, off the
    // collider.
    const Vector2 over(960, 540);
    const Vector2 away(10, 10);

    // The first frame over the collider tells of entering, hovering and pressing, in that order.
    EXPECT_EQ(point(over, true), "enter hover press ");
    // Released over the collider where it was pressed, so a click is told, and it comes before the
    // release.
    EXPECT_EQ(point(over, false), "hover click release ");
    EXPECT_EQ(point(over, true), "hover press ");
    // A press that began on the collider stays with it: the script hears the drag although the
    // pointer has left.
    EXPECT_EQ(point(away, true), "exit drag ");
    // The release still arrives, but there is no click, as the pointer is elsewhere.
    EXPECT_EQ(point(away, false), "release ");
}

TEST(MessageRelays, FollowACamerasTurn)
{
    const auto script = Listen<PmrBehaviourCameraMessage, CameraScript>(SceneObject::Create()->AddComponent<Camera>());
    StepFrame();
    // The image comes last, as wide as the screen, and has no destination texture.
    EXPECT_EQ(script->Take(), "cull before objects after image 1920 False");
}

TEST(MessageRelays, PassOnContactsAsTheirSideSeesThem)
{
    const auto ball = SceneObject::Create("Ball")->AddComponent<BoxCollider>();
    const auto floor = SceneObject::Create("Floor")->AddComponent<BoxCollider>();
    const auto script = Listen<PmrBehaviourCollisionMessage, ContactScript>(floor);

    for (const ContactPhase phase : {ContactPhase::Begin, ContactPhase::Stay, ContactPhase::End})
    {
        // The ball is the first side here and the floor, which has the relay, the second. The
        // normal that points up for the ball is therefore told as -1, and the other collider is
        // the ball.
        Physics::InjectContact(phase, ball, floor, {{.normal = Vector3::up}});
        Physics::InjectOverlap(phase, floor, ball);
    }
    // Contact and overlap are injected in turn for each phase, so their words alternate.
    EXPECT_EQ(script->Take(), "begin Ball -1 in Ball stay within end out ");

    // These messages go straight to the receivers on the floor's object, without any physics step.
    floor->Send<IContactReceiver>([&](IContactReceiver& receiver) {
        receiver.OnJointBroken(2.5f);
        receiver.OnCharacterControllerHit({});
        receiver.OnParticleHit(ball->sceneObject());
        receiver.OnParticleOverlap();
    });
    EXPECT_EQ(script->Take(), "break 2.5 walk hit Ball particles ");
}

TEST(MessageRelays, PassOnEach2DMessageUnderItsOwnName)
{
    const auto node = SceneObject::Create()->transform();
    const auto script = Listen<PmrBehaviourCollision2DMessage, Contact2DScript>(node);
    // Each message is sent by hand, so a relay that mixed up two of them would put a wrong word in
    // the text. The null arguments do no harm, since the script does not look at them.
    node->Send<IContact2DReceiver>([](IContact2DReceiver& receiver) {
        receiver.OnContactBegin2D({.points = {Vector2::zero}});
        receiver.OnContactStay2D({});
        receiver.OnContactEnd2D({});
        receiver.OnJointBroken2D(nullptr);
        receiver.OnOverlapBegin2D(nullptr);
        receiver.OnOverlapStay2D(nullptr);
        receiver.OnOverlapEnd2D(nullptr);
    });
    EXPECT_EQ(script->Take(), "begin 1 stay end break in within out ");
}

TEST(MessageRelays, FollowAnAnimatorsStep)
{
    const auto controller = New<AnimatorController>();
    controller->layers = {{.name = "Body", .states = {{.name = "Idle"}}},
                          {.name = "Hands", .states = {{.name = "Hold"}}, .hasInverseKinematics = true}};
    const auto animator = SceneObject::Create()->AddComponent<Animator>();
    animator->setController(controller);
    const auto script = Listen<PmrBehaviourAnimatorMessage, AnimatorScript>(animator);
    StepFrame();
    // Root motion is told before inverse kinematics within the same step.
    EXPECT_EQ(script->Take(), "motion layer 1 ");
}

TEST(MessageRelays, FollowTheApplication)
{
    const auto script = Listen<PmrBehaviourApplicationMessage, ApplicationScript>(SceneObject::Create()->transform());
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    Application::NotifyQuit();
    // Only the beginning is compared, so whatever the script hears after the quit message is left
    // open.
    EXPECT_THAT(script->Take(), testing::StartsWith("focus False pause True quit "));
}

TEST(MessageRelays, LetAScriptChangeSamplesInPlace)
{
    const auto node = SceneObject::Create()->transform();
    Listen<PmrBehaviourAudioMessage, MuteLastChannelScript>(node);
    std::array samples{0.5f, 0.5f};
    // The filter gets a view of the array, not a copy, so the script's change has to show in
    // samples itself.
    node->Send<IAudioFilter>([&](IAudioFilter& filter) { filter.OnAudioSamples(samples, 2); });
    EXPECT_THAT(samples, testing::ElementsAre(0.5f, 0.0f));
}

TEST(MessageRelays, FollowARendererIntoAndOutOfView)
{
    // Looks along z from -10, so the renderer at the origin is in view for the first frame.
    SceneObject::Create()->AddComponent<Camera>()->transform()->setPosition({0, 0, -10});
    const auto renderer = SceneObject::Create()->AddComponent<MeshRenderer>();
    const auto script = Listen<PmrBehaviourRendererMessage, RendererScript>(renderer);
    StepFrame();
    // Behind the camera now: the second frame tells that the object went out of view and does not
    // draw it again.
    renderer->transform()->setPosition({0, 0, -20});
    StepFrame();
    EXPECT_EQ(script->Take(), "visible draw invisible ");
}

} // namespace

} // namespace Palomir
