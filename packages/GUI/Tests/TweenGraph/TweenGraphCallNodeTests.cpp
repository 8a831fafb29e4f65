/*
 * Checks the graph nodes that reach beyond a plain tween: calls by reflection, animator states and
 * look-at turns. Each test builds a graph in code, hands it to a TweenGraphPlayer with a context
 * of named transforms, then steps time and looks at the result. Where a node has a delay, the
 * state is read once before it has passed and once after. CallRecorder's static list is how the
 * reflection test sees both which calls arrived and in what order.
 */
#include "GUI/Tests/TweenGraph/TweenGraphFixture.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Animation/PlayableGraph.h"

namespace Palomir::UITween
{

/// Keeps the texts that its static method is called with.
struct CallRecorder : Behaviour
{
    // One list serves the static and the instance method, so it shows their order. Nothing here
    // empties it, and the test expects it empty at the start.
    static std::vector<std::string>& calls() { return Immortal<std::vector<std::string>, CallRecorder>(); }
    // `times` is an int although the node's parameters are texts: "3" has to be converted on the
    // way, which gives "hellox3".
    static void Record(std::string text, int times) { calls().push_back(text + "x" + std::to_string(times)); }
    void Note(std::string text) { calls().push_back("note " + text); }
};

PMR_REFLECT(CallRecorder, Behaviour)
{
    // The nodes find a method by its name, so it has to be listed here.
    PMR_METHOD(Record);
    PMR_METHOD(Note);
}

using namespace TestSupport;

namespace
{

// Returns the group component; its object is where instance calls and the animator search begin.
Ref<PmrNamedEngineEventBehaviour> GroupObject(std::string name = "Widget")
{
    return SceneObject::Create(std::move(name))->AddComponent<PmrNamedEngineEventBehaviour>();
}

} // namespace

TEST(TweenGraphCallNodes, AReflectionCallReachesAStaticMethodOrAComponentOfTheGroupsObject)
{
    GraphBuilder builder;
    const auto sequence = builder.Add<SequenceNode>(0);
    builder.Hang(builder.entry, sequence);
    const auto staticCall = builder.Add<TweenReflectionInvokeMethodNode>(10);
    staticCall->staticMethod = true;
    staticCall->typeName = "Palomir.UITween.CallRecorder";
    staticCall->methodName = "Record";
    staticCall->parameterList = {"hello", "3"};
    // The nodes run in the order of their heights, so this delay holds back the instance call at
    // 20 as well.
    staticCall->delay = 0.5f;
    builder.Hang(sequence, staticCall);
    const auto instanceCall = builder.Add<TweenReflectionInvokeMethodNode>(20);
    instanceCall->typeName = "Palomir.UITween.CallRecorder";
    instanceCall->methodName = "Note";
    instanceCall->parameterList = {"there"};
    builder.Hang(sequence, instanceCall);
    // Has a method name but no type name. It must neither call Note nor log an error.
    const auto emptyType = builder.Add<TweenReflectionInvokeMethodNode>(30);
    emptyType->methodName = "Note";
    builder.Hang(sequence, emptyType);

    const auto group = GroupObject();
    group->AddComponent<CallRecorder>();
    const auto player = New<TweenGraphPlayer>();
    const LogCapture log;
    player->Play(builder.graph, ContextOf({{"", group->transform()}}), false, false);
    // Half of the delay: an instance call that did not wait for its turn would already be in the
    // list.
    StepSeconds(0.25f);
    EXPECT_TRUE(CallRecorder::calls().empty());
    StepSeconds(0.5f);
    EXPECT_THAT(CallRecorder::calls(), testing::ElementsAre("hellox3", "note there"));
    EXPECT_TRUE(log.errors().empty());
}

TEST(TweenGraphCallNodes, PlayAnimatorPlaysAStateOnTheFirstActiveAnimatorBelowTheGroup)
{
    const auto controller = New<AnimatorController>();
    const auto state = [](std::string name) {
        return AnimatorState{.name = std::move(name), .clip = New<AnimationClip>()};
    };
    // "idle" comes first and is the state the animator starts in, so reaching "open" takes the
    // node's call.
    controller->layers = {AnimatorLayer{.states = {state("idle"), state("open")}}};

    GraphBuilder builder;
    const auto play = builder.Add<PlayAnimatorNode>(0);
    play->stateName = "open";
    play->delay = 0.5f;
    builder.Hang(builder.entry, play);

    const auto group = GroupObject();
    // Created before the awake one, so that a search which did not skip inactive objects would
    // stop here.
    const auto asleep = SceneObject::Create("asleep", group->transform());
    asleep->AddComponent<Animator>()->setController(controller);
    asleep->SetActive(false);
    const auto awake = SceneObject::Create("awake", group->transform());
    const auto animator = awake->AddComponent<Animator>();
    animator->setController(controller);

    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"", group->transform()}}), false, false);
    ASSERT_EQ(player->entryTweens.size(), 1u);
    StepSeconds(0.25f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Animator::StringToHash("idle"));
    StepSeconds(0.5f);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).shortNameHash, Animator::StringToHash("open"));

    // Without an active animator nothing is played, and nothing fails.
    awake->SetActive(false);
    const LogCapture log;
    // The last argument asks for a new build, so the animator is looked for again, now with none
    // awake.
    player->Play(builder.graph, ContextOf({{"", group->transform()}}), false, true);
    StepSeconds(1);
    EXPECT_TRUE(log.errors().empty());
}

TEST(TweenGraphCallNodes, LookAtTurnsOnceTowardsAPointAndDynamicLookAtFollowsItsOwnMove)
{
    GraphBuilder builder;
    // Both objects move from x = 0 to 10 over the same second that they turn in; what differs is
    // when the direction is taken.
    for (const char* name : {"still", "dynamic"})
    {
        builder.Hang(builder.entry, builder.MoveX(0, 10, name));
    }
    const auto still = builder.Add<TransformDOLookAt>(10);
    still->sceneObjectName = "still";
    still->towards = {0, 0, 10};
    builder.Hang(builder.entry, still);
    const auto dynamic = builder.Add<TransformDODynamicLookAt>(20);
    dynamic->sceneObjectName = "dynamic";
    dynamic->towards = {0, 0, 10};
    builder.Hang(builder.entry, dynamic);

    const auto stillTransform = NewTransform("still");
    const auto dynamicTransform = NewTransform("dynamic");
    const auto player = New<TweenGraphPlayer>();
    player->Play(builder.graph, ContextOf({{"still", stillTransform}, {"dynamic", dynamicTransform}}), false, false);
    StepSeconds(1.5f);
    // The still one faces the point as seen from where it stood at its first frame (one step of the move along); the
    // dynamic one as seen from where it ended.
    const Vector3 stillForward = stillTransform->forward();
    const Vector3 dynamicForward = dynamicTransform->forward();
    // 0.03 leaves room for a start up to 0.3 along x, as 0.3 / 10 = 0.03.
    EXPECT_NEAR(stillForward.x, 0.0f, 0.03f);
    EXPECT_NEAR(stillForward.z, 1.0f, 1e-3f);
    // From (10, 0, 0) to (0, 0, 10) the direction is (-10, 0, 10), which has a length of 10 x
    // sqrt(2): hence -0.707 and 0.707.
    EXPECT_NEAR(dynamicForward.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(dynamicForward.z, std::sqrt(0.5f), 1e-3f);
}

} // namespace Palomir::UITween
