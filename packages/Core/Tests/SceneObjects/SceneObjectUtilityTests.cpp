#include "Base/Errors.h"
#include "Core/Runtime/Animator/AnimatorUtils.h"
#include "Core/Runtime/SceneObjects/PhysicsUtils.h"
#include "Core/Runtime/SceneObjects/PmrNamedEngineEvent.h"
#include "Core/Runtime/SceneObjects/ReSizeByChild.h"
#include "Core/Runtime/SceneObjects/SceneObjectUtils.h"
#include "Core/Runtime/SceneObjects/TransformUtils.h"
#include "Core/Runtime/SceneObjects/ValidatorUtils.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"
#include "Tween/Tweens.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;

using testing::ElementsAre;

Ref<Transform> AddNode(std::string name, const Ref<Transform>& parent = nullptr)
{
    return SceneObject::Create(std::move(name), parent)->transform();
}

TEST(TransformUtils, NamesAndFindsNodes)
{
    const auto a = AddNode("A");
    const auto b = AddNode("B", a);
    const auto deep = AddNode("X", b);
    AddNode("X", a);
    const auto last = AddNode("X", a);

    EXPECT_EQ(TransformUtils::GetNodePathTree(deep), "A/B/X");
    EXPECT_EQ(TransformUtils::GetNodePathTree(deep, "::", b), "B::X");
    EXPECT_EQ(TransformUtils::GetNodePathTree(deep, "/", last), "A/B/X");
    EXPECT_THROW(TransformUtils::GetNodePathTree(nullptr), ArgumentError);
    EXPECT_EQ(TransformUtils::FindChildByName(a, "X"), last);
    EXPECT_EQ(TransformUtils::FindChildRecursiveByName(a, "X"), deep);
    EXPECT_EQ(TransformUtils::FindChildRecursiveByName(a, "A"), a);

    TransformUtils::DestroyAllChildren(a);
    EXPECT_EQ(a->childCount(), 3);
    StepFrame();
    EXPECT_EQ(a->childCount(), 0);
}

TEST(TransformUtils, ReparentingKeepsOnlyWhatIsAskedFor)
{
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    const auto parent = AddNode("Parent");
    parent->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(30, 0, 0));
    const auto addPosed = [&] {
        Ref<Transform> node = AddNode("Node");
        node->SetPositionAndRotation({1, 2, 3}, turn);
        node->setLocalScale({2, 2, 2});
        return node;
    };

    const auto scaled = addPosed();
    TransformUtils::SetParent(scaled, parent, false, true, false);
    EXPECT_EQ(scaled->localPosition(), Vector3::zero);
    EXPECT_EQ(scaled->localRotation(), Quaternion::identity);
    EXPECT_EQ(scaled->localScale(), Vector3(2, 2, 2));

    const auto placed = addPosed();
    TransformUtils::SetParent(placed, parent, true, false, true);
    EXPECT_THAT(placed->localPosition(), IsNear(Vector3(1, 2, 3)));
    EXPECT_THAT(placed->localRotation(), IsNear(turn));
    EXPECT_EQ(placed->localScale(), Vector3::one);

    const auto attached = addPosed();
    TransformUtils::DoAttach(attached, parent, true);
    EXPECT_THAT(attached->rotation(), IsNear(turn));
    TransformUtils::DoDetach(attached, AddNode("Ground"));
    EXPECT_THAT(attached->position(), IsNear(Vector3(5, 0, 0)));
    EXPECT_THAT(attached->rotation(), IsNear(Quaternion::identity));
}

TEST(PhysicsUtils, AFullBufferAnswersWithWhatFitsAndThenGrows)
{
    const Ray ray({}, Vector3::forward);
    Vector3 point = Vector3::one;
    EXPECT_FALSE(PhysicsUtils::GetRaycastHitPoint(ray, 100, point));
    EXPECT_EQ(point, Vector3::zero);

    for (int z = 20; z > 0; --z)
    {
        AddNode("Wall")->AddComponent<BoxCollider>()->center.z = static_cast<float>(z);
    }
    EXPECT_TRUE(PhysicsUtils::GetRaycastHitPoint(ray, 100, point));
    EXPECT_FLOAT_EQ(point.z, 4.5f);
    EXPECT_TRUE(PhysicsUtils::GetRaycastHitPoint(ray, 100, point));
    EXPECT_FLOAT_EQ(point.z, 0.5f);
}

TEST(SceneObjectUtils, LogsTheTweenedComponentsBelowAnObject)
{
    const auto root = AddNode("Root");
    const auto child = AddNode("Child", root);
    Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f).SetTarget(child);
    const LogCapture log;

    SceneObjectUtils::LogTween(root->sceneObject());

    EXPECT_THAT(log.messages(), ElementsAre("Tweening error Child Child (Engine.Transform)"));
    EXPECT_TRUE(SceneObjectUtils::HasComponent<Transform>(child));
    EXPECT_FALSE(SceneObjectUtils::HasComponent<Collider>(child->sceneObject()));
}

struct Quiet : Behaviour
{
    void OnGUI() override {}
};

struct Late : IAnimatorReceiver, Behaviour
{
    void LateUpdate() override {}
};

struct Heir : Late
{
};

TEST(ValidatorUtils, ReportsWhatWouldStillRun)
{
    const auto root = AddNode("Root");
    const auto child = AddNode("Child", root);
    EXPECT_FALSE(ValidatorUtils::HasUpdateMethod(child->AddComponent<Quiet>()));
    EXPECT_TRUE(ValidatorUtils::HasUpdateMethod(child->AddComponent<Heir>()));
    child->AddComponent<Late>()->setEnabled(false);
    child->AddComponent<Animator>();
    child->AddComponent<ParticleSystem>();
    child->sceneObject()->SetActive(false);
    root->AddComponent<ParticleSystem>();
    const LogCapture log;

    ValidatorUtils::CheckIfBehavioursDisabled(root);

    EXPECT_THAT(
        log.errors(),
        ElementsAre("[Validator] All Behaviour In objName:Root : typeName:Heir ,ScriptName:Child should be disabled",
                    "[Validator] All ParticleSystem In objName:Root typeName:ParticleSystem should be disabled",
                    "[Validator] All Animator In objName:Root typeName:Animator should be disabled"));
}

struct EventGroup : IPmrNamedEngineEventGroup
{
    Ref<SceneObject> sceneObject() const override { return nullptr; }
    const std::vector<PmrNamedEngineEvent>& namedEngineEvent() const override { return events; }
    void InvokeNamedEngineEvent(std::string_view) override {}

    std::vector<PmrNamedEngineEvent> events{{"open"}, {"close"}, {"close"}};
};

TEST(PmrNamedEngineEventUtils, FiresOnlyTheFirstMatch)
{
    const auto group = New<EventGroup>();
    std::vector<int> fired;
    for (int index = 0; index < 3; ++index)
    {
        group->events[index].engineEvent += [&fired, index] { fired.push_back(index); };
    }
    for (const char* name : {"close", "missing", ""})
    {
        PmrNamedEngineEventUtils::InvokeNamedEngineEvent(group, name);
    }
    EXPECT_THAT(fired, ElementsAre(1, 0));
}

TEST(ReSizeByChild, FollowsOnlyChangesOfTheChild)
{
    const auto own = SceneObject::Create()->AddComponent<RectTransform>();
    const auto follower = own->AddComponent<ReSizeByChild>();
    follower->Offset = {10, 0};
    follower->Child = SceneObject::Create("Child", own)->AddComponent<RectTransform>();
    follower->Child->sizeDelta = {100, 40};
    StepFrame();
    EXPECT_EQ(own->sizeDelta, Vector2(110, 40));

    own->sizeDelta = {1, 1};
    StepFrame();
    EXPECT_EQ(own->sizeDelta, Vector2(1, 1));
}

TEST(AnimatorUtils, ResetsEveryKindOfParameter)
{
    const auto controller = New<AnimatorController>();
    using enum AnimatorParameterType;
    controller->parameters = {{"f", Float, 1.5f}, {"i", Int, 0, 2}, {"b", Bool, 0, 0, true}, {"t", Trigger}};
    const auto animator = SceneObject::Create()->AddComponent<Animator>();
    animator->setController(controller);
    animator->SetFloat("f", 9);
    animator->SetInteger("i", 9);
    animator->SetBool("b", false);
    animator->SetTrigger("t");

    AnimatorUtils::ResetAnimatorParameters(animator);

    EXPECT_EQ(animator->GetFloat("f"), 1.5f);
    EXPECT_EQ(animator->GetInteger("i"), 2);
    EXPECT_TRUE(animator->GetBool("b"));
    EXPECT_FALSE(animator->IsTriggerSet("t"));
}

} // namespace

} // namespace Palomir
