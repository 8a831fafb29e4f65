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
    static void DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass, int vertexCount);
    static void Blit(const Ref<Texture>& source, const Ref<Texture>& destination,
                     const Ref<Material>& material = nullptr, int pass = 0);

    /// What the frame's cameras will execute.
    static const CommandBuffer& frameCommands();

private:
    friend class RenderPipeline;

    static CommandBuffer& buffer();
};

} // namespace Engine
