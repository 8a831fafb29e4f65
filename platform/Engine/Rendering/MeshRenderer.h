#pragma once

#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine
{

/// Names the mesh that the `MeshRenderer` beside it draws.
class MeshFilter : public Component
{
public:
    Ref<Mesh> sharedMesh;
};

/// Draws the mesh of its object's `MeshFilter`; without one it is a point.
class MeshRenderer : public Renderer
{
protected:
    Bounds localBounds() const override;

private:
    mutable Weak<MeshFilter> m_Filter; ///< The filter found last, while it lives on this object.
};

/// Draws a mesh that bones deform. No pose is computed, so its bounds are those of the mesh at rest.
class SkinnedMeshRenderer : public Renderer
{
public:
    /// Replaces the mesh's contents with the current pose: with no pose computed, the lists and parts of
    /// `sharedMesh` at rest. Without a shared mesh the mesh is emptied.
    void BakeMesh(Mesh& mesh) const;

    Ref<Mesh> sharedMesh;

protected:
    Bounds localBounds() const override;
};

} // namespace Engine
