#pragma once

#include "Engine/Rendering/CommandBuffer.h"

namespace Engine
{

/// Draws and blits for this frame only: every camera that renders in the frame executes them at the end of its
/// passes, and they are gone when the frame's render stage ends. Nothing is drawn; they are recorded.
class Graphics
{
public:
    static void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int pass = 0);
    static void DrawMeshInstanced(const Ref<Mesh>& mesh, const Ref<Material>& material, int pass,
                                  std::span<const Matrix4x4> matrices);
    /// Draws of one sub-mesh with a property block (which may be empty), shadow switches and the object layer, all kept
    /// in the record. The first draws pass 0; the instanced one every pass of the material (pass -1 in the record).
    static void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int layer,
                         int subMeshIndex, const Ref<MaterialPropertyBlock>& properties, bool castShadows,
                         bool receiveShadows);
    static void DrawMeshInstanced(const Ref<Mesh>& mesh, int subMeshIndex, const Ref<Material>& material,
                                  std::span<const Matrix4x4> matrices, const Ref<MaterialPropertyBlock>& properties,
                                  bool castShadows, bool receiveShadows, int layer);
    static void DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass, int vertexCount);
    static void Blit(const Ref<Texture>& source, const Ref<Texture>& destination,
                     const Ref<Material>& material = nullptr, int pass = 0);

    /// What the frame's cameras will execute.
    static const CommandBuffer& frameCommands();

    // Drawing at once, outside any camera, as texture bakers do. Each call is recorded, in order, in
    // `immediateCommands`; the frame's render stage empties that list with the frame's commands.

    /// The target that immediate draws and `Texture2D::ReadPixels` use; empty for the screen.
    static const Ref<RenderTexture>& activeRenderTarget();
    static void SetRenderTarget(const Ref<RenderTexture>& target);
    /// Draws the mesh with that pass of the material into the active target (`destination` of the record).
    static void DrawMeshNow(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int pass);
    /// Copies the source through that pass of the material into the destination, which becomes the active target.
    static void BlitNow(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                        const Ref<Material>& material, int pass);
    static const CommandBuffer& immediateCommands();

private:
    friend class RenderPipeline;
    friend class Texture2D;

    static CommandBuffer& buffer();
    static CommandBuffer& immediateBuffer();
    static void RecordReadPixels(Texture2D& texture, Rect source, int destX, int destY);
};

} // namespace Engine
