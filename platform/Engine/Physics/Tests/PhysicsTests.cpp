/*
 * Checks the collider shapes one at a time against hits worked out by hand, then the filters of
 * the scene-wide casts. Both tests place their colliders with one helper, and the shapes keep
 * their default sizes, so position, turn and scale alone decide the expected numbers.
 */
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RoundColliders.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

template <class T>
Ref<T> AddAt(Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::one)
{
    const auto object = SceneObject::Create();
    object->transform()->SetPositionAndRotation(position, Quaternion::Euler(euler));
    object->transform()->setLocalScale(scale);
    return object->AddComponent<T>();
}

TEST(Colliders, AreHitOnTheSurfaceThatFacesTheRay)
{
    const float root2 = std::sqrt(2.0f);
    // Its half width is 1, so the turned box shows the ray an edge at z = 10 - root2. At x = 0.5
    // the face lies 0.5 further back.
    const Ref<Collider> box = AddAt<BoxCollider>({0, 0, 10}, {0, 45, 0}, {2, 2, 2});
    const Ref<Collider> flatBox = AddAt<BoxCollider>({0, 1, 0}, {}, {4, 0, 4});
    // The largest factor counts, without its sign: the radius is 0.5 * 10 = 5.
    const Ref<Collider> sphere = AddAt<SphereCollider>({0, 0, 10}, {}, {1, -10, 1});
    // The turn lays it along x. Its radius is 1 and its segment runs from x = -1 to 1, so the tips
    // are at -2 and 2.
    const Ref<Collider> capsule = AddAt<CapsuleCollider>({0, 0, 10}, {0, 0, 90}, {2, 2, 2});
    // The turn about x makes the front of the quad look up. It reaches 5 units each way from the
    // middle at height 3.
    const auto floor = AddAt<MeshCollider>({0, 3, 0}, {90, 0, 0}, {5, 5, 5});
    floor->sharedMesh = New<Mesh>();
    floor->sharedMesh->setVertices({{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}});
    // Both triangles share the diagonal between corners 1 and 2. The ray at x = 2, z = 2 meets it
    // at (0.4, 0.4) in local space.
    floor->sharedMesh->triangles = {0, 1, 2, 2, 1, 3};

    struct Case
    {
        const char* name;
        Ref<Collider> collider;
        Ray ray;
        std::optional<float> distance;
        Vector3 normal;
    };
    // Cases without a distance are misses. The cap is met at x = 1.6, which is 0.6 past the
    // segment's end, so z is 10 - 0.8 = 9.2.
    const Case cases[] = {
        {"turned box", box, {{0.5f, 0, 0}, Vector3::forward}, 10.5f - root2, Vector3(1, 0, -1) / root2},
        {"beside the box", box, {{1.5f, 0, 0}, Vector3::forward}},
        {"inside the box", box, {{0, 0, 10}, Vector3::forward}},
        {"flat box", flatBox, {{1, 5, 1}, Vector3::down}, 4.0f, Vector3::up},
        {"sphere", sphere, {{3, 0, 0}, Vector3::forward}, 6.0f, {0.6f, 0, -0.8f}},
        {"away from the sphere", sphere, {{}, Vector3::back}},
        {"capsule's side", capsule, {{0.5f, 0, 0}, Vector3::forward}, 9.0f, Vector3::back},
        {"capsule's cap", capsule, {{1.6f, 0, 0}, Vector3::forward}, 9.2f, {0.6f, 0, -0.8f}},
        {"capsule's tip", capsule, {{5, 0, 10}, Vector3::left}, 3.0f, Vector3::right},
        {"inside the capsule", capsule, {{0.5f, 0, 10}, Vector3::left}},
        {"mesh on a shared edge", floor, {{2, 10, 2}, Vector3::down}, 7.0f, Vector3::up},
        {"mesh from behind", floor, {{1, 0, 2}, Vector3::up}},
        {"beside the mesh", floor, {{6, 10, 0}, Vector3::down}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        RaycastHit hit;
        // A miss leaves the fresh `hit` as it was, so its distance and normal are then compared
        // with zero.
        EXPECT_EQ(test.collider->Raycast(test.ray, hit), test.distance.has_value());
        EXPECT_NEAR(hit.distance, test.distance.value_or(0), 1e-3f);
        EXPECT_THAT(hit.normal, IsNear(test.normal, 1e-3f));
    }
    EXPECT_THAT(capsule->bounds().size(), IsNear(Vector3(4, 2, 2)));
}

TEST(Physics, CastsHonourDistanceLayersTriggersAndSwitches)
{
    // The boxes are 1 wide, so each front lies 0.5 before its centre. Those nearer than the
    // trigger are on layer 2, disabled or inactive, and would win if their filter failed.
    const Ref<Collider> far = AddAt<BoxCollider>({0, 0, 9});
    const Ref<Collider> trigger = AddAt<BoxCollider>({0, 0, 5});
    trigger->isTrigger = true;
    AddAt<BoxCollider>({0, 0, 3})->sceneObject()->setLayer(2);
    AddAt<BoxCollider>({0, 0, 2})->setEnabled(false);
    AddAt<BoxCollider>({0, 0, 1})->sceneObject()->SetActive(false);
    const Ray ray({}, Vector3::forward);
    RaycastHit hit;

    EXPECT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, trigger);
    EXPECT_TRUE(Physics::Raycast(ray, hit, 20, Layers::MaskOf(0), TriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider, far);
    // The trigger's front is at 4.5, just out of reach.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 4));
    // Finds the far box, the trigger and the one on layer 2; the switched-off boxes stay out even
    // with every layer in the mask.
    EXPECT_EQ(Physics::RaycastAll(ray, 20, Layers::k_Everything).size(), 3u);
    // Two colliders are on the ray, but only one hit fits.
    EXPECT_EQ(Physics::RaycastInto(ray, {&hit, 1}), 1);
}

} // namespace

} // namespace Engine
