#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scenes/SceneObject.h"

namespace Engine
{

/// The shapes that `Primitives::Create` makes.
enum class PrimitiveType
{
    Sphere = 0,
};

/// Ready-made shapes for tools and demonstrations: a scene object with a mesh, a renderer and a matching collider.
class Primitives
{
public:
    /// A new object in the active scene named after the shape. A sphere has a diameter of 1 and a sphere collider of
    /// radius 0.5.
    static Ref<SceneObject> Create(PrimitiveType type);

    /// The mesh that every primitive sphere shares: 16 segments around, 8 rings, radius 0.5.
    static const Ref<Mesh>& sphereMesh();
};

} // namespace Engine
