/*
 * Creates a sphere primitive and records gizmo commands, then inspects what each produced. The
 * sphere is checked through its mesh, its collider and a physics ray, which should agree on a
 * diameter of 1. The gizmo test reads back the static command list that the draw calls fill.
 */
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RoundColliders.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Primitives.h"

#include <gmock/gmock.h>

namespace EngineTests
{
namespace
{

using namespace Engine;

TEST(Primitives, ASphereHasAUnitMeshAndAColliderThatRaysHit)
{
    const auto sphere = Primitives::Create(PrimitiveType::Sphere);
    sphere->transform()->setPosition({3, 0, 0});
    EXPECT_EQ(sphere->name(), "Sphere");
    const auto filter = sphere->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->sharedMesh, Primitives::sphereMesh());
    const Bounds meshBounds = filter->sharedMesh->bounds();
    EXPECT_NEAR(meshBounds.size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(meshBounds.size().y, 1.0f, 1e-5f);
    EXPECT_EQ(filter->sharedMesh->triangles.size() % 3, 0U);
    EXPECT_TRUE(sphere->GetComponent<MeshRenderer>());

    const auto collider = sphere->GetComponent<SphereCollider>();
    ASSERT_TRUE(collider);
    // The collider's bounds follow the transform without a frame being stepped.
    EXPECT_EQ(collider->bounds(), Bounds({3, 0, 0}, Vector3::one));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), hit));
    // A radius of 0.5 around x = 3 puts the near surface at 2.5.
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-5f);
}

TEST(Gizmos, RecordsSolidCubesAndIcons)
{
    // The colour is static state that the cube command picks up, so it must be set before drawing.
    Gizmos::color = Color::green;
    Gizmos::DrawCube({1, 1, 1}, {2, 4, 2});
    Gizmos::DrawIcon({0, 1, 0}, "marker.tif", false);
    const auto& commands = Gizmos::commands();
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].kind, GizmoCommand::Kind::Cube);
    // A cube is stored as two corners: (1, 1, 1) minus and plus half of (2, 4, 2).
    EXPECT_EQ(commands[0].start, Vector3(0, -1, 0));
    EXPECT_EQ(commands[0].end, Vector3(2, 3, 2));
    EXPECT_EQ(commands[0].color, Color::green);
    EXPECT_EQ(commands[1].kind, GizmoCommand::Kind::Icon);
    EXPECT_EQ(commands[1].icon, "marker.tif");
    EXPECT_FALSE(commands[1].allowScaling);
}

} // namespace
} // namespace EngineTests
