/*
 * Creates ready-made objects, with a sphere mesh computed from rings and segments. The mesh is
 * built on first request and then shared by all the spheres, while each sphere gets its own
 * renderer and collider.
 */
#include "Engine/Scenes/Primitives.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Physics/RoundColliders.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <cmath>

namespace Engine
{

PMR_REFLECT_ENUM(PrimitiveType, Sphere);

namespace
{

constexpr int k_Segments = 16;
constexpr int k_Rings = 8;
constexpr float k_Radius = 0.5f;

Ref<Mesh> MakeSphereMesh()
{
    const auto mesh = New<Mesh>();
    mesh->setName("Sphere");
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    // Both loops include their end value, giving 9 rows of 17 vertices, 153 in all. The last
    // column repeats the positions of the first but has u = 1 instead of 0, so the texture does
    // not run backwards across the closing segment.
    for (int ring = 0; ring <= k_Rings; ++ring)
    {
        // Ring 0 is the pole at +Y with v = 1, and ring 8 is the opposite pole with v = 0.
        const float polar = Maths::Pi * static_cast<float>(ring) / k_Rings;
        for (int segment = 0; segment <= k_Segments; ++segment)
        {
            const float azimuth = 2.0f * Maths::Pi * static_cast<float>(segment) / k_Segments;
            const Vector3 normal(Elementary::Sin(polar) * Elementary::Cos(azimuth), Elementary::Cos(polar),
                                 Elementary::Sin(polar) * Elementary::Sin(azimuth));
            vertices.push_back(normal * k_Radius);
            mesh->normals.push_back(normal);
            uvs.emplace_back(static_cast<float>(segment) / k_Segments, 1.0f - static_cast<float>(ring) / k_Rings);
        }
    }
    constexpr int k_RowLength = k_Segments + 1;
    for (int ring = 0; ring < k_Rings; ++ring)
    {
        for (int segment = 0; segment < k_Segments; ++segment)
        {
            // Each cell becomes two triangles. For ring 1 and segment 2 the corner is 1 * 17 + 2 =
            // 19, which gives 19, 20, 36 and 20, 37, 36. At the poles one of the two has
            // practically no area.
            const int corner = ring * k_RowLength + segment;
            mesh->triangles.insert(mesh->triangles.end(), {corner, corner + 1, corner + k_RowLength});
            mesh->triangles.insert(mesh->triangles.end(), {corner + 1, corner + k_RowLength + 1, corner + k_RowLength});
        }
    }
    mesh->setVertices(std::move(vertices));
    mesh->uvs[0] = std::move(uvs);
    return mesh;
}

} // namespace

const Ref<Mesh>& Primitives::sphereMesh()
{
    Ref<Mesh>& mesh = Immortal<Ref<Mesh>, Primitives>();
    if (!mesh)
    {
        mesh = MakeSphereMesh();
    }
    return mesh;
}

Ref<SceneObject> Primitives::Create(PrimitiveType type)
{
    switch (type)
    {
    case PrimitiveType::Sphere:
    {
        const auto sphere = SceneObject::Create("Sphere");
        sphere->AddComponent<MeshFilter>()->sharedMesh = sphereMesh();
        sphere->AddComponent<MeshRenderer>();
        sphere->AddComponent<SphereCollider>()->radius = k_Radius;
        return sphere;
    }
    }
    // Reached when the value is not one of the enumerators, for example after a cast from an
    // integer.
    throw ArgumentError("Unknown primitive type");
}

} // namespace Engine
