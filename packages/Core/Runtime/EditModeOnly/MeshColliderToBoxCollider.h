#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// An editor tool that turns the meshes on its object and below it into boxes of the same size.
class MeshColliderToBoxCollider : public Behaviour
{
public:
    /// Every mesh filter, active or not, needs a mesh collider beside it: the first without one raises
    /// `NullReferenceError`.
    void Build();

    Ref<Mesh> boxMesh; ///< A box of size 1.
};

} // namespace Palomir
