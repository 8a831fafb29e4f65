/*
 * Builds small hierarchies and checks world poses, sibling order, component searches and cloning
 * against results worked out by hand. Several tests read a world pose before a change as well as
 * after it, since a value computed earlier must not outlive the change. The cloning tests use the
 * recorders' journal to see which hooks ran, and the template scene to see that a failed copy left
 * nothing there.
 */
#include "Base/Errors.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Scenes/Instantiate.h"
#include "Engine/Scenes/Scene.h"
#include "Engine/Tests/Recorder.h"
#include "TestSupport/Authoring.h"

#include <gmock/gmock.h>

namespace EngineTests
{
namespace
{

// Compares by distance, with a tolerance of 1e-4, because turns leave rounding errors that an
// exact comparison would reject.
MATCHER_P(IsNear, expected, "")
{
    *result_listener << arg.ToString();
    return Vector3::Distance(arg, expected) < 1e-4f;
}

// Joins the names in sibling order without a separator, so one-letter names read as a word such as
// dcb.
std::string ChildNames(const Ref<Transform>& parent)
{
    std::string names;
    for (const Ref<Transform>& child : parent->children())
    {
        names += child->name();
    }
    return names;
}

TEST(Transforms, WorldPoseFollowsTheParentAndReparentingMayKeepIt)
{
    const auto parent = SceneObject::Create()->transform();
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 3, 4});
    const auto child = SceneObject::Create("child", parent)->transform();
    child->setLocalPosition({1, 1, 1});

    // A quarter turn about y takes z to x and x to -z.
    EXPECT_THAT(child->position(), IsNear(Vector3(14, 3, -2)));
    // The point is (1, 1, 2) in the parent's space, (2, 3, 8) once scaled and (8, 3, -2) once
    // turned; the parent's 10 along x makes 18.
    EXPECT_THAT(child->localToWorldMatrix().MultiplyPoint3x4({0, 0, 1}), IsNear(Vector3(18, 3, -2)));
    EXPECT_THAT(child->InverseTransformPoint({18, 3, -2}), IsNear(Vector3(0, 0, 1)));

    // Without a second argument the world pose is kept, so the old world position and the parent's
    // turn and scale move into the local values. Passing false, as below, keeps the local values
    // instead, and the object moves in the world.
    child->SetParent(nullptr);
    EXPECT_THAT(child->localPosition(), IsNear(Vector3(14, 3, -2)));
    EXPECT_THAT(child->localScale(), IsNear(Vector3(2, 3, 4)));
    EXPECT_THAT(child->forward(), IsNear(Vector3::right));
    child->SetParent(parent, false);
    EXPECT_THAT(child->localPosition(), IsNear(Vector3(14, 3, -2)));
    EXPECT_THROW(parent->SetParent(child), InvalidOperationError);
}

// World positions are kept between calls; each line reads the grandchild first, so that a kept value is what the next
// change has to forget.
TEST(Transforms, AGrandchildFollowsEveryChangeOfItsGrandparent)
{
    const auto grandparent = SceneObject::Create("grandparent")->transform();
    const auto parent = SceneObject::Create("parent", grandparent)->transform();
    parent->setLocalPosition({1, 0, 0});
    const auto grandchild = SceneObject::Create("grandchild", parent)->transform();
    grandchild->setLocalPosition({0, 0, 1});
    const auto elsewhere = SceneObject::Create("elsewhere")->transform();
    elsewhere->setPosition({0, 5, 0});
    const auto expect = [&](Vector3 expected) {
        EXPECT_THAT(grandchild->position(), IsNear(expected));
        EXPECT_THAT(grandchild->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero), IsNear(expected));
    };

    expect({1, 0, 1});
    grandparent->setPosition({10, 0, 0});
    expect({11, 0, 1});
    // A quarter turn about y takes x to -z and z to x.
    grandparent->setLocalEulerAngles({0, 90, 0});
    expect({11, 0, -1});
    grandparent->setLocalScale({2, 2, 2});
    expect({12, 0, -2});
    grandparent->setLossyScale({1, 1, 1});
    expect({11, 0, -1});
    // The local position (10, 0, 0) is kept and now counts from (0, 5, 0), which lifts the
    // grandchild to 5.
    grandparent->SetParent(elsewhere, false);
    expect({11, 5, -1});
    elsewhere->setPosition({0, 7, 0});
    expect({11, 7, -1});
    grandparent->SetParent(nullptr);
    elsewhere->setPosition({0, 9, 0});
    expect({11, 7, -1});
    // Leaves the turned grandparent behind: the parent now stands unturned at (1, 9, 0), and the
    // grandchild one further along z.
    parent->SetParent(elsewhere, false);
    expect({1, 9, 1});
    // Local (0, 0, 1) is turned to (1, 0, 0) and added to the grandparent's (10, 7, 0).
    grandchild->SetParent(grandparent, false);
    expect({11, 7, 0});
    // A field written around the setters is noticed by the transform that holds it.
    TestSupport::SetField(grandchild, "m_LocalPosition", Vector3(0, 0, 2));
    expect({12, 7, 0});
}

TEST(Transforms, AChildOfATransformPlacedByLayoutIsNeverKeptStale)
{
    struct Placed : Transform
    {
        // Answers from offset at each call, so a change of offset moves the transform without any
        // setter that could tell its children.
        Vector3 localPosition() const override { return {offset, 0, 0}; }
        float offset = 0;
    };

    const auto placed = SceneObject::Create("placed")->AddComponent<Placed>();
    const auto child = SceneObject::Create("child", placed)->transform();
    child->setLocalPosition({0, 1, 0});
    EXPECT_THAT(child->position(), IsNear(Vector3(0, 1, 0)));
    placed->offset = 3;
    EXPECT_THAT(child->position(), IsNear(Vector3(3, 1, 0)));
}

TEST(Transforms, AClonedHierarchyComputesItsOwnWorldPose)
{
    const auto original = SceneObject::Create("original");
    original->transform()->setPosition({1, 2, 3});
    const auto child = SceneObject::Create("child", original->transform())->transform();
    child->setLocalPosition({0, 0, 1});
    // Read before cloning, so that the original has a computed pose; a copy that took it over
    // would answer (1, 2, 4) below.
    EXPECT_THAT(child->position(), IsNear(Vector3(1, 2, 4)));

    const auto clone = Instantiate(original);
    clone->transform()->setPosition({5, 0, 0});
    EXPECT_THAT(clone->transform()->GetChild(0)->position(), IsNear(Vector3(5, 0, 1)));
    EXPECT_THAT(child->position(), IsNear(Vector3(1, 2, 4)));
}

TEST(Transforms, SiblingOrderSurvivesRemovalsAndMoves)
{
    const auto parent = SceneObject::Create()->transform();
    for (const char* name : {"a", "b", "c", "d"})
    {
        SceneObject::Create(name, parent);
    }
    const auto b = parent->Find("b");
    b->SetParent(nullptr);
    // Coming back puts b last: a c d b. With d moved first and a destroyed, d c b is left.
    b->SetParent(parent);
    EXPECT_EQ(b->GetSiblingIndex(), 3);
    parent->Find("d")->SetAsFirstSibling();
    DestroyImmediate(parent->Find("a")->sceneObject());
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_EQ(ChildNames(parent), "dcb");
    EXPECT_THROW(parent->GetChild(3), RangeError);
}

TEST(Transforms, AddingAKindOfTransformTakesThePlainOnesPlace)
{
    struct Special : Transform
    {
    };

    const auto parent = SceneObject::Create()->transform();
    const auto object = SceneObject::Create("a", parent);
    const auto child = SceneObject::Create("child", object->transform());
    SceneObject::Create("b", parent);
    object->transform()->setLocalPosition({1, 2, 3});

    // The new transform has to take over the children, the local position and the place among the
    // siblings, or the child would lose its parent and a would fall behind b.
    const auto special = object->AddComponent<Special>();
    EXPECT_EQ(child->transform()->parent(), special);
    EXPECT_THAT(child->transform()->position(), IsNear(Vector3(1, 2, 3)));
    EXPECT_EQ(ChildNames(parent), "ab");
}

TEST(Components, SearchesSkipInactiveObjectsUnlessAsked)
{
    const auto root = SceneObject::Create("root");
    const auto hidden = AddRecorder("hidden", root->transform());
    const auto below = AddRecorder("below", hidden);
    const auto shown = AddRecorder("shown", root->transform());
    hidden->sceneObject()->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Behaviour>(), shown);
    EXPECT_THAT(root->GetComponentsInChildren<Recorder>(true), testing::ElementsAre(hidden, below, shown));
    // The search starts at the object itself, and both below and its parent are inactive, so
    // nothing is found.
    EXPECT_FALSE(below->GetComponentInParent<Recorder>());
    EXPECT_THAT(below->GetComponentsInParent<Recorder>(true), testing::ElementsAre(below, hidden));
    EXPECT_EQ(SceneObject::Find("root/shown"), shown->sceneObject());
    EXPECT_FALSE(SceneObject::Find("below"));
}

TEST(Cloning, CopiesAuthoredFieldsAndPointsInnerReferencesAtTheCopies)
{
    const auto outsider = AddRecorder("outsider");
    const auto original = SceneObject::CreateTemplate("t")->AddComponent<Recorder>();
    original->number = 4;
    original->asset = New<TextAsset>();
    original->onHook = [](std::string_view) { FAIL() << "A template never wakes, and a clone has no run-time state"; };
    original->peer = AddRecorder("child", original);
    original->peer->peer = outsider;
    // A disabled component still wakes but is not enabled, hence child.Awake with no child.Enable
    // in the journal.
    original->peer->setEnabled(false);
    Recorder::TakeJournal();

    const Ref<Recorder> copy = Instantiate(original, {1, 2, 3}, Quaternion::identity);
    EXPECT_EQ(Recorder::TakeJournal(), "t(Clone).Awake t(Clone).Enable child.Awake");
    EXPECT_EQ(copy->number, 4);
    EXPECT_EQ(copy->asset, original->asset);
    EXPECT_EQ(copy->peer->transform()->parent(), copy->transform());
    // The outsider is not part of what was copied, so the reference goes on pointing at the same
    // object.
    EXPECT_EQ(copy->peer->peer, outsider);
    EXPECT_THAT(copy->peer->transform()->position(), IsNear(Vector3(1, 2, 3)));
}

TEST(Cloning, UndescribedComponentRaisesAndLeavesNothing)
{
    struct Undescribed : Behaviour
    {
    };

    const auto original = SceneObject::Create();
    original->AddComponent<Undescribed>();
    EXPECT_THROW(Instantiate(original), InvalidOperationError);
    EXPECT_THAT(Scenes::templateScene()->GetRootObjects(), testing::IsEmpty());
}

} // namespace
} // namespace EngineTests
