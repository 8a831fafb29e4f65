#include "Base/Text/Format.h"
#include "SceneSystem/Runtime/Navigation/NavMeshDynamicBuilder.h"
#include "SceneSystem/Runtime/Navigation/NavMeshPathEx.h"
#include "SceneSystem/Runtime/Navigation/SceneMeshManager.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;

/// The village's ground: a square from (-3, -3) to (10, 3) and a lane from (6, 3) to (10, 12), every triangle running
/// clockwise seen from above.
Ref<Mesh> MakeVillageGround()
{
    auto mesh = New<Mesh>();
    mesh->setVertices(
        {{-3, 0, -3}, {10, 0, -3}, {10, 0, 3}, {-3, 0, 3}, {6, 0, 3}, {10, 0, 3}, {10, 0, 12}, {6, 0, 12}});
    mesh->triangles = {0, 3, 2, 0, 2, 1, 4, 7, 6, 4, 6, 5};
    return mesh;
}

/// The corners as the page prints them, to a hundredth of a metre.
std::vector<std::string> Corners(const NavMeshPathEx& path)
{
    std::vector<std::string> corners;
    for (const Vector3 corner : path.corners())
    {
        corners.push_back(Format("({0:F2}, {1:F2})", corner.x, corner.z));
    }
    return corners;
}

TEST(NavigationPage, SmoothingMovesTheMillersCornersAwayFromTheEdgeOfTheSquare)
{
    const auto floor = SceneObject::Create();
    floor->AddComponent<MeshFilter>()->sharedMesh = MakeVillageGround();
    const auto tag = floor->AddComponent<NavMeshSourceTag>();
    SetField(tag, "id", 1);
    const auto paths = SceneObject::Create();
    const auto manager = paths->AddComponent<SceneMeshManager>();
    SetField(manager, "navMeshSourceTagList", std::vector<Ref<NavMeshSourceTag>>{tag});
    const auto builder = AddAsleep<NavMeshDynamicBuilder>();
    SetField(builder, "bounds", Bounds({3.5f, 0, 4.5f}, {15, 4, 17}));
    builder->sceneObject()->SetActive(true);
    StepFrame();
    builder->UpdateNavMesh(1, nullptr);
    ASSERT_TRUE(StepUntil([&] { return builder->asyncOperation->isDone(); }));

    const auto path = New<NavMeshPathEx>();
    path->FindPath({0, 0, 0}, {8, 0, 10}, true);
    EXPECT_THAT(Corners(*path), ElementsAre("(0.00, 0.00)", "(6.17, 2.33)", "(6.67, 2.83)", "(8.00, 10.00)"));

    EXPECT_EQ(path->pushAwayFromEdge, 2.0f);
    path->FindPath({0, 0, 0}, {8, 0, 10}, false);
    EXPECT_THAT(Corners(*path), ElementsAre("(0.00, 0.00)", "(6.71, 1.49)", "(7.66, 2.76)", "(8.00, 10.00)"));

    // Handed out one by one after the corner where the walker stands, and then none.
    Vector3 next;
    ASSERT_TRUE(path->MoveToNextNode(next));
    EXPECT_EQ(next, path->corners()[1]);
    ASSERT_TRUE(path->MoveToNextNode(next));
    ASSERT_TRUE(path->MoveToNextNode(next));
    EXPECT_FALSE(path->MoveToNextNode(next));
    EXPECT_EQ(next, Vector3());
}

} // namespace
} // namespace Palomir
