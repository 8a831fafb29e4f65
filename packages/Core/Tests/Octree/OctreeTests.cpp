/*
 * Exercises two spatial trees, one that stores boxes and one that stores points, and then the demo
 * component that fills a box tree. The tests build a small tree around the origin, add values at
 * hand-picked places, and read back the node handles, counts and query results, so the expected
 * numbers follow from the root's side and the halving of each octant. Both trees start as one
 * leaf, split when a ninth entry arrives, double the root towards entries that lie outside it, and
 * merge and shrink again on removal. Warnings are read through a log capture and drawing through
 * the recorded gizmo commands of the current frame.
 */
#include "Core/Runtime/Octree/BoundsOctree.h"
#include "Core/Runtime/Octree/OctreeDemo.h"
#include "Core/Runtime/Octree/PointOctree.h"
#include "Engine/Physics/RoundColliders.h"
#include "Engine/Scenes/Primitives.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace Palomir
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The size is the full edge length, not the half: Box(4, -4, 4) spans 3.5 to 4.5 in x.
Bounds Box(float x, float y, float z, float size = 1.0f)
{
    return {{x, y, z}, Vector3::one * size};
}

// The root is centred on the origin, so a size of 16 spans -8 to 8 on each axis and its octants
// meet at 0. With the default looseness of 1 a node's box is exactly its side; larger values make
// neighbouring boxes overlap.
Ref<BoundsOctree<int>> BoundsTree(float size = 10.0f, float minSize = 1.0f, float looseness = 1.0f)
{
    return New<BoundsOctree<int>>(size, Vector3::zero, minSize, looseness);
}

TEST(BoundsOctree, CorrectsItsSettingsWithAWarning)
{
    const TestSupport::LogCapture log;
    // Looseness is clamped to the range 1 to 2, and that clamp logs nothing. The log has to be
    // checked here, before the next tree adds its message.
    EXPECT_EQ(BoundsTree(10, 1, 0.5f)->looseness, 1.0f);
    EXPECT_EQ(BoundsTree(10, 1, 3.0f)->looseness, 2.0f);
    EXPECT_THAT(log.messages(), IsEmpty());

    // The minimum size of 20 exceeds the world size of 10, so the minimum is lowered and the root
    // keeps its side.
    const auto tree = BoundsTree(10, 20);
    EXPECT_EQ(tree->minSize, 10.0f);
    EXPECT_EQ(tree->root()->BaseLength(), 10.0f);
    EXPECT_THAT(log.messages(), ElementsAre("Minimum node size must be at least as big as the initial world size. Was: "
                                            "20 Adjusted to: 10"));
}

TEST(BoundsOctree, SplitsOnTheNinthObjectAndKeepsStraddlersInTheParent)
{
    const auto tree = BoundsTree(16);
    for (int i = 0; i < 8; ++i)
    {
        // The eight boxes lie between x = -4.5 and -2.8, well inside the -x, +y, -z octant, so
        // that all of them can move down together when the split comes.
        tree->Add(i, Box(-4.0f + 0.1f * static_cast<float>(i), 4, -4));
    }
    EXPECT_FALSE(tree->root()->HasChildren());
    // The ninth object triggers the split. It spans -1 to 1 on each axis, fits in no octant, and
    // therefore stays in the root's own list.
    tree->Add(8, Box(0, 0, 0, 2)); // straddles the centre planes
    tree->Add(9, Box(4, -4, 4));
    ASSERT_TRUE(tree->root()->HasChildren());
    EXPECT_EQ(tree->Count(), 10);
    EXPECT_THAT(tree->root()->objects(), testing::SizeIs(1));
    EXPECT_EQ(tree->root()->objects()[0].Obj, 8);
    EXPECT_THAT(tree->root()->children()[0]->objects(), testing::SizeIs(8)); // -x, +y, -z
    EXPECT_THAT(tree->root()->children()[7]->objects(), testing::SizeIs(1)); // +x, -y, +z
}

TEST(BoundsOctree, GrowsTowardsFarObjectsAndGivesUpAfterTwentyOneGrows)
{
    const TestSupport::LogCapture log;
    const auto tree = BoundsTree(10);
    tree->Add(1, Box(1, 1, 1));
    // The box ends at x = 35.5. Growing towards +x leaves the lower edge at -5, so sides of 20 and
    // 40 reach only 15 and 35; the third doubling, to 80, takes it in.
    tree->Add(2, Box(35, 1, 1));
    EXPECT_EQ(tree->Count(), 2);
    EXPECT_EQ(tree->root()->BaseLength(), 80.0f);
    EXPECT_TRUE(tree->GetMaxBounds().Contains({35, 1, 1}));

    // Twenty-one doublings of 80 give about 1.7e8, far short of 1e12. The object is given up, and
    // the count stays as it was.
    tree->Add(3, Box(1e12f, 0, 0));
    EXPECT_EQ(tree->Count(), 2);
    EXPECT_EQ(log.Count("Aborted Add operation as it seemed to be going on forever (20) attempts at growing the "
                        "octree."),
              1);
}

TEST(BoundsOctree, RemovalsMergeChildrenAndShrinkTheRoot)
{
    const auto tree = BoundsTree(16);
    for (int i = 0; i < 9; ++i)
    {
        tree->Add(i, Box(-4.0f + 0.1f * static_cast<float>(i), 4, -4));
    }
    tree->Add(9, Box(4, -4, 4));
    ASSERT_TRUE(tree->root()->HasChildren());
    // Nine objects remain after this removal, one too many for a single node, so the merge waits
    // for the next one.
    EXPECT_TRUE(tree->Remove(9));
    // The ninth box was added at -4 + 0.1 * 8 = -3.2, the place given here.
    EXPECT_TRUE(tree->Remove(8, Box(-3.2f, 4, -4)));
    EXPECT_FALSE(tree->root()->HasChildren()); // at most 8 left in the node and its children
    EXPECT_EQ(tree->Count(), 8);
    EXPECT_FALSE(tree->Remove(8));

    // A root of twice the initial size with one non-empty child shrinks to that child; a leaf root halves in place;
    // never below the initial size.
    const auto grown = BoundsTree(8);
    grown->Add(1, Box(2, 2, -2));
    // The box ends at 20.5. Sides of 8, 16 and 32 starting at x = -4 reach 4, 12 and 28, hence two
    // grows.
    grown->Add(2, Box(20, 2, 2)); // grows twice, to a root of 32
    ASSERT_EQ(grown->root()->BaseLength(), 32.0f);
    EXPECT_TRUE(grown->Remove(2));
    EXPECT_EQ(grown->root()->BaseLength(), 16.0f);
    EXPECT_TRUE(grown->GetMaxBounds().Contains({2, 2, -2}));
    EXPECT_TRUE(grown->Remove(1));
    // Emptying the tree does not take the root back to its initial side of 8; it stays at 16.
    EXPECT_EQ(grown->root()->BaseLength(), 16.0f);

    const auto leaf = BoundsTree(8, 1);
    leaf->Add(1, Box(20, 1, 1, 0.5f)); // a root of 32, as a leaf once the first grow held nothing
    leaf->Add(2, Box(21, 1, 1, 0.5f));
    const float before = leaf->root()->BaseLength();
    EXPECT_TRUE(leaf->Remove(2));
    EXPECT_EQ(leaf->root()->BaseLength(), before / 2.0f);
}

TEST(BoundsOctree, RemoveAtAPlaceTriesEveryChildThatHoldsIt)
{
    // After two grows the old root is child 4 of the first new root, but the object's centre best fits child 5.
    const auto tree = BoundsTree(10, 1, 2);
    // The box spans 7.5 to 8.5, outside the root's strict -5 to 5 but inside its loose -10 to 10,
    // so it is stored without a grow. Loose boxes of siblings overlap, which is why the centre
    // alone cannot tell which child holds an object.
    tree->Add(1, Box(8, 0, 0));
    tree->Add(2, Box(30, 0, 0));
    EXPECT_TRUE(tree->Remove(1, Box(8, 0, 0)));
    EXPECT_EQ(tree->Count(), 1);
    EXPECT_FALSE(tree->IsColliding(Box(8, 0, 0)));

    // A place outside the whole tree finds nothing, even though the object itself is stored.
    EXPECT_FALSE(tree->Remove(2, Box(1e6f, 0, 0)));
    EXPECT_EQ(tree->Count(), 1);
}

TEST(BoundsOctree, NodesOfZeroHalfSideDoNotSplit)
{
    // A minimum size of 0 never stops a split by itself, and nine equal boxes of no extent would
    // fit the same child at every depth. Adding the ninth must still come to an end and lose
    // nothing.
    const auto tree = BoundsTree(1, 0);
    for (int i = 0; i < 9; ++i)
    {
        tree->Add(i, Box(0.1f, 0.1f, 0.1f, 0));
    }
    EXPECT_EQ(tree->Count(), 9);
    std::vector<int> found;
    tree->GetColliding(found, Box(0.1f, 0.1f, 0.1f, 0));
    EXPECT_THAT(found, testing::SizeIs(9));
}

TEST(BoundsOctree, QueriesAppendMatchesByBoxRayAndFrustum)
{
    const auto tree = BoundsTree(16);
    for (int i = 0; i < 12; ++i)
    {
        tree->Add(i, Box(-6.0f + static_cast<float>(i), 0, 0, 0.5f));
    }
    std::vector<int> found;
    // The query spans -1.05 to 1.05 and touches the boxes at -1, 0 and 1, which are objects 5, 6
    // and 7. The second call adds the same three again, because the list is not cleared; a caller
    // that reuses a list must clear it.
    tree->GetColliding(found, Box(0, 0, 0, 2.1f));
    tree->GetColliding(found, Box(0, 0, 0, 2.1f));
    EXPECT_THAT(found, UnorderedElementsAre(5, 6, 7, 5, 6, 7));
    EXPECT_TRUE(tree->IsColliding(Box(-6, 0, 0)));
    EXPECT_FALSE(tree->IsColliding(Box(0, 5, 0)));

    found.clear();
    const Ray ray({-10, 0, 0}, {1, 0, 0});
    tree->GetColliding(found, ray, 6.0f); // reaches the box at -4, whose face is at -4.25
    EXPECT_THAT(found, UnorderedElementsAre(0, 1, 2));
    // The first box has its near face at -6.25, a distance of 3.75 from the ray's origin: 4.0
    // reaches it and 3.7 does not.
    EXPECT_TRUE(tree->IsColliding(ray, 4.0f));
    EXPECT_FALSE(tree->IsColliding(ray, 3.7f));

    // A view down +x from the origin, 90° wide, that ends at 3.
    found.clear();
    // A point is inside a plane when normal · point + distance is not negative, so the last two
    // planes keep x from 0.5 to 3. The box at 0 ends at 0.25 and is out; the box at 3 starts at
    // 2.75 and counts although it crosses the far plane.
    const FrustumPlanes planes{Plane({1, 0, 1}, 0.0f),  Plane({1, 0, -1}, 0.0f), Plane({1, 1, 0}, 0.0f),
                               Plane({1, -1, 0}, 0.0f), Plane({1, 0, 0}, -0.5f), Plane({-1, 0, 0}, 3.0f)};
    tree->GetWithinFrustum(planes, found);
    EXPECT_THAT(found, UnorderedElementsAre(7, 8, 9));
}

TEST(BoundsOctree, FlattensIntoLeavesAndTrunkObjects)
{
    const auto empty = BoundsTree(10, 1, 1.5f);
    BoundsOctree<int>::Node::FlattenList leaves;
    std::vector<int> trunk;
    empty->Flatten(0, leaves, trunk);
    ASSERT_THAT(leaves, testing::SizeIs(1));
    EXPECT_THAT(leaves[0]->children, IsEmpty());
    // A leaf reports its loose box: 10 * 1.5 = 15.
    EXPECT_EQ(leaves[0]->bounds.size(), Vector3::one * 15.0f);
    EXPECT_THAT(trunk, IsEmpty());

    const auto tree = BoundsTree(16);
    for (int i = 0; i < 8; ++i)
    {
        tree->Add(i, Box(-4.0f + 0.1f * static_cast<float>(i), 4, -4));
    }
    // The straddler comes ninth, so it forces the split and then remains in the root, which makes
    // it the one trunk object.
    tree->Add(8, Box(0, 0, 0, 2));
    leaves.clear();
    tree->Flatten(0, leaves, trunk);
    EXPECT_THAT(trunk, ElementsAre(8));
    // There is one leaf for each octant, including the seven that hold nothing.
    ASSERT_THAT(leaves, testing::SizeIs(8));
    EXPECT_THAT(leaves[0]->children, ElementsAre(7, 6, 5, 4, 3, 2, 1, 0)); // moved down from the last
    EXPECT_EQ(leaves[0]->bounds, Bounds({-4, 4, -4}, Vector3::one * 8.0f));
}

TEST(BoundsOctree, ChildArraysOfTheWrongLengthAreRefused)
{
    const TestSupport::LogCapture log;
    const auto node = New<BoundsOctreeNode<int>>(4.0f, 1.0f, 1.0f, Vector3::zero);
    // The refused array leaves the node a leaf.
    node->SetChildren({New<BoundsOctreeNode<int>>(2.0f, 1.0f, 1.0f, Vector3::zero)});
    EXPECT_FALSE(node->HasChildren());
    EXPECT_TRUE(log.Contains("Child octree array must be length 8. Was length: 1"));
}

TEST(BoundsOctree, DrawsLooseBoxesAndObjectBoxes)
{
    // Only this frame's drawing is looked at.
    TestSupport::StepFrame();
    const auto tree = BoundsTree(10, 1, 1.2f);
    tree->Add(1, Box(1, 1, 1));
    tree->DrawAllBounds();
    tree->DrawAllObjects();
    ASSERT_THAT(Gizmos::commands(), testing::SizeIs(2));
    EXPECT_EQ(Gizmos::commands()[0].kind, GizmoCommand::Kind::WireCube);
    // The loose side is 10 * 1.2 = 12, and the recorded end is half of it.
    EXPECT_EQ(Gizmos::commands()[0].end, Vector3::one * 6.0f);
    EXPECT_EQ(Gizmos::commands()[1].kind, GizmoCommand::Kind::Cube);
    EXPECT_EQ(Gizmos::commands()[1].color, Color(0, 0.5f, 0.5f, 0.25f));
    // Drawing sets its own colours, so it has to put the shared gizmo colour back.
    EXPECT_EQ(Gizmos::color, Color::white);
}

Ref<PointOctree<int>> PointTree(float size = 8.0f, float minSize = 1.0f)
{
    return New<PointOctree<int>>(size, Vector3::zero, minSize);
}

// Points have no extent and so cannot straddle: after a split even the origin goes down into one
// octant, and the root's own list ends empty.
TEST(PointOctree, PointsLiveInLeavesAndSplitDownTheirOctant)
{
    const auto tree = PointTree(16, 1);
    tree->Add(0, Vector3::zero); // on every centre plane
    for (int i = 1; i < 9; ++i)
    {
        tree->Add(i, {-4.0f - 0.1f * static_cast<float>(i), 4, -4});
    }
    ASSERT_TRUE(tree->root()->HasChildren());
    EXPECT_THAT(tree->root()->objects(), IsEmpty());
    EXPECT_EQ(tree->root()->children()[0]->HasAnyObjects(), true);
    EXPECT_FALSE(tree->root()->children()[1]->HasAnyObjects());
    EXPECT_THAT(tree->GetAll(), UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));

    // With a half side below the minimum size a leaf keeps all nine.
    const auto small = PointTree(1.5f, 1);
    for (int i = 0; i < 9; ++i)
    {
        small->Add(i, {0.1f, 0.1f, 0.1f});
    }
    EXPECT_FALSE(small->root()->HasChildren());

    // With a minimum size of 0, nine equal points end once the half side reaches 0.
    const auto unbounded = PointTree(1, 0);
    for (int i = 0; i < 9; ++i)
    {
        unbounded->Add(i, {0.1f, 0.1f, 0.1f});
    }
    EXPECT_EQ(unbounded->Count(), 9);
    EXPECT_THAT(unbounded->GetNearby(Vector3(0.1f, 0.1f, 0.1f), 0.001f), testing::SizeIs(9));
}

TEST(PointOctree, NearbyQueriesIncludeTheBoundaryAndClearTheCallersList)
{
    const auto tree = PointTree(8);
    tree->Add(1, {1, 0, 0});
    tree->Add(2, {3, 0, 0});
    tree->Add(3, {0, 2, 0});
    // The stale 99 shows that the list is cleared even when nothing is found, unlike the box
    // tree's queries, which append.
    std::vector<int> nearBy{99};
    EXPECT_FALSE(tree->GetNearbyNonAlloc(Vector3(-3, -3, -3), 0.5f, nearBy));
    EXPECT_THAT(nearBy, IsEmpty());
    // The distances from the origin are 1, 3 and 2. Point 3 lies exactly at the limit of 2 and is
    // included.
    EXPECT_TRUE(tree->GetNearbyNonAlloc(Vector3(0, 0, 0), 2.0f, nearBy));
    EXPECT_THAT(nearBy, UnorderedElementsAre(1, 3));

    // A ray along x from x = 10 backwards sees the points on its line, behind its origin too.
    const Ray ray({2, 0.5f, 0}, {1, 0, 0});
    // The ray's line runs along y = 0.5. Points 1 and 2 are exactly 0.5 from it and match, point 1
    // though it lies behind the origin at x = 2; point 3 is 1.5 away.
    EXPECT_TRUE(tree->GetNearbyNonAlloc(ray, 0.5f, nearBy));
    EXPECT_THAT(nearBy, UnorderedElementsAre(1, 2));
    EXPECT_EQ(tree->root()->bounds().size(), Vector3::one * 8.0f);
}

TEST(PointOctree, RemovingEveryPointLeavesAnEmptyLeafRoot)
{
    const auto tree = PointTree(8);
    for (int i = 0; i < 10; ++i)
    {
        tree->Add(i, {-3.0f + 0.5f * static_cast<float>(i), 1, 1});
    }
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_TRUE(tree->Remove(i));
    }
    // The ten points had split the root, so an emptied tree must also drop its children and keep
    // its initial side.
    EXPECT_EQ(tree->Count(), 0);
    EXPECT_FALSE(tree->root()->HasChildren());
    EXPECT_EQ(tree->root()->SideLength(), 8.0f);
    EXPECT_FALSE(tree->Remove(0));
}

TEST(PointOctree, RemoveAtAPlaceFindsPointsOnTheOldRootsFace)
{
    const auto tree = PointTree(10);
    tree->Add(1, {-5, 0, 0}); // on the -x face of the first root
    // Growing towards -x makes x = -5 the centre plane of the new root. Point 1 then lies on the
    // face that the old root shares with its neighbour, and a removal that looked in just one of
    // those octants could miss it.
    tree->Add(2, {-30, 0, 0});
    EXPECT_TRUE(tree->Remove(1, {-5, 0, 0}));
    EXPECT_THAT(tree->GetAll(), ElementsAre(2));
}

TEST(PointOctree, DrawsAMarkerAtEachPoint)
{
    // Only this frame's drawing is looked at.
    TestSupport::StepFrame();
    const auto tree = PointTree(8);
    tree->Add(1, {1, 2, 3});
    tree->DrawAllObjects();
    ASSERT_THAT(Gizmos::commands(), testing::SizeIs(1));
    EXPECT_EQ(Gizmos::commands()[0].kind, GizmoCommand::Kind::Icon);
    EXPECT_EQ(Gizmos::commands()[0].icon, "marker.tif");
    EXPECT_EQ(Gizmos::commands()[0].start, Vector3(1, 2, 3));
}

// Shared pointers serve as values so that their use counts reveal any copy left behind in a slot
// that the tree no longer uses.
TEST(PointOctree, LetsGoOfRemovedObjectsThroughMergesAndShrinks)
{
    const auto tree = New<PointOctree<std::shared_ptr<int>>>(8.0f, Vector3::zero, 1.0f);
    std::vector<std::shared_ptr<int>> objects;
    for (int i = 0; i < 30; ++i)
    {
        objects.push_back(std::make_shared<int>(i));
        tree->Add(objects.back(), {-3.5f + 0.25f * static_cast<float>(i), 1, 1});
    }
    tree->Add(objects[0], {20, 1, 1}); // a second record of the first object, after a grow
    // One reference is held by the vector and two by the tree's records.
    EXPECT_EQ(objects[0].use_count(), 3);
    for (int i = 29; i >= 0; --i)
    {
        EXPECT_TRUE(tree->Remove(objects[static_cast<size_t>(i)])) << i;
        // Each call removes a single record. Object 0 still has its second one, so its count falls
        // to 2 while the others fall to 1.
        EXPECT_EQ(objects[static_cast<size_t>(i)].use_count(), i == 0 ? 2 : 1) << i;
    }
    EXPECT_TRUE(tree->Remove(objects[0]));
    EXPECT_EQ(objects[0].use_count(), 1);
    EXPECT_EQ(tree->Count(), 0);
}

TEST(PointOctree, AddsAnObjectReadFromTheTreesOwnRecords)
{
    // The object given is a record of the node that the add splits, whose records move down and whose slots are reset.
    const auto tree = New<PointOctree<std::string>>(8.0f, Vector3::zero, 1.0f);
    // Text this long lives outside the string object, so moving a record away takes the text with
    // it, and a reference to the old slot would no longer read the name.
    const auto name = [](int i) { return "an object with a name too long to sit inline, number " + std::to_string(i); };
    for (int i = 0; i < 8; ++i)
    {
        tree->Add(name(i), {-3.0f + 0.2f * static_cast<float>(i), 1, -1});
    }
    tree->Add(tree->root()->objects()[0].Obj, {3, -3, 3});
    EXPECT_THAT(tree->GetNearby(Vector3(3, -3, 3), 0.01f), ElementsAre(name(0)));
    EXPECT_EQ(tree->Count(), 9);
}

TEST(PointOctree, NodeHandlesReadTheirTreeAndSetChildrenCopiesWhatItIsGiven)
{
    const auto tree = PointTree(8, 1);
    for (int i = 0; i < 8; ++i)
    {
        tree->Add(i, {-3.0f + 0.2f * static_cast<float>(i), 1, -1});
    }
    tree->Add(8, {2, -1, 2});
    const auto children = tree->root()->children();
    ASSERT_THAT(children, testing::SizeIs(8));
    EXPECT_EQ(children[0]->Center(), Vector3(-2, 2, -2));
    ASSERT_THAT(children[0]->objects(), testing::SizeIs(8));
    EXPECT_EQ(children[0]->objects()[0].Obj, 7); // moved down from the last
    EXPECT_THAT(children[1]->objects(), IsEmpty());
    EXPECT_THAT(children[7]->objects(), testing::SizeIs(1));
    // The root and its eight children make nine nodes, so 8 is the last index in the store and 9
    // is out of range.
    EXPECT_EQ(New<PointOctreeNode<int>>(tree->root()->store(), 8)->Center(), children[7]->Center());
    EXPECT_THROW(New<PointOctreeNode<int>>(tree->root()->store(), 9), RangeError);

    // Eight nodes, one of them a root of a tree of its own with points, become the children of a fresh node.
    const auto node = New<PointOctreeNode<int>>(8.0f, 1.0f, Vector3::zero);
    std::vector<Ref<PointOctreeNode<int>>> given;
    for (int octant = 0; octant < 8; ++octant)
    {
        given.push_back(octant == 0 ? tree->root()->children()[0]
                                    : New<PointOctreeNode<int>>(4.0f, 1.0f, Vector3::zero));
    }
    node->SetChildren(given);
    std::vector<int> all;
    node->GetAll(all);
    EXPECT_THAT(all, ElementsAre(7, 6, 5, 4, 3, 2, 1, 0));
    // Value 4 was added at -3 + 0.2 * 4 = -2.2. Removing it from the new node must not reach the
    // tree whose child was given.
    EXPECT_TRUE(node->Remove(4, {-2.2f, 1, -1}));
    EXPECT_EQ(tree->root()->children()[0]->objects().size(), 8u); // the tree it came from keeps its own
    EXPECT_EQ(tree->Count(), 9);
}

TEST(OctreeDemo, AddsASphereEveryHalfSecond)
{
    const auto demo = TestSupport::AddAsleep<OctreeDemo>("Demo");
    demo->sceneObject()->SetActive(true);
    // Spheres appear at 0, 0.5 and 1.0 seconds, which makes three within 1.2 seconds.
    TestSupport::StepSeconds(1.2f);
    const auto& tree = demo->boundsTree();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Count(), 3);
    std::vector<Ref<SceneObject>> spheres;
    // The box spans -50 to 50, wide enough for every place the demo picks.
    tree->GetColliding(spheres, Bounds(Vector3::zero, Vector3::one * 100.0f));
    ASSERT_THAT(spheres, testing::SizeIs(3));
    const Vector3 position = spheres[0]->transform()->position();
    EXPECT_EQ(spheres[0]->name(), position.ToString());
    EXPECT_EQ(position.x, std::floor(position.x));
    EXPECT_GE(position.x, -20.0f);
    EXPECT_LT(position.x, 20.0f);
    EXPECT_TRUE(spheres[0]->GetComponent<SphereCollider>());
}

} // namespace
} // namespace Palomir
