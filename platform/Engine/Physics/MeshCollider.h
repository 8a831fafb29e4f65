#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine
{

/// The triangles of a mesh, each hit only from its front. A cast that enters the mesh's bounds tests them all.
class MeshCollider : public Collider
{
public:
    Bounds bounds() const override;

    Ref<Mesh> sharedMesh; ///< Without one nothing is hit.

protected:
    std::optional<SurfaceHit> Intersect(const Ray& ray) const override;
};

} // namespace Engine
