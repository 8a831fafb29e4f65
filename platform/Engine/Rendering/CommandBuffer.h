#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Texture.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

enum class RenderCommandKind
{
    ClearRenderTarget,
    SetRenderTarget,
    DrawMesh,
    DrawMeshInstanced,
    DrawProcedural,
    DrawShadows,
    DrawRenderers,
    Blit,
    ReadPixels,
    SetGlobalFloat,
    SetGlobalVector,
    SetGlobalMatrix,
    SetGlobalMatrixArray,
    SetGlobalTexture,
    EnableShaderKeyword,
    DisableShaderKeyword,
    SetViewProjectionMatrices,
    BeginSample,
    EndSample,
};

/// One recorded command. Only the members that its kind names are set.
struct RenderCommand
{
    RenderCommandKind kind = RenderCommandKind::BeginSample;
    int id = 0;           ///< The shader property of a global value.
    std::string text;     ///< A keyword, a sample's name.
    float value = 0.0f;   ///< A global float; the clear depth.
    Vector4 vector;       ///< A global vector; the clear colour.
    Matrix4x4 matrix;     ///< A global matrix, a draw's matrix; the view.
    Vector4 rect;         ///< What `ReadPixels` reads: x, y, width and height.
    Matrix4x4 projection; ///< Of `SetViewProjectionMatrices` and of `DrawShadows`.
    std::vector<Matrix4x4> matrices;
    /// An instanced draw's array kept by reference in place of `matrices`; its first `count` entries are drawn.
    std::shared_ptr<const std::vector<Matrix4x4>> sharedMatrices;
    Ref<Texture> source;      ///< A blit's source, a global texture; the target that pixels are read from.
    Ref<Texture> destination; ///< A blit's destination, the render target (empty for the camera's own), the target
                              ///< drawn into; the texture that read pixels go to.
    Ref<Material> material;
    Ref<Mesh> mesh;
    int pass = 0;            ///< The material's pass; the mip of a render target; where read pixels go, across.
    int count = 0;           ///< Vertices of a procedural draw, instances of an instanced one; where read pixels go,
                             ///< up.
    bool clearDepth = false; ///< Of a clear; of `Blit` whether it filters bilinearly.
    bool clearColor = false;

    // Of an instanced draw that names them.
    int submesh = 0;                       ///< The part of the mesh that is drawn.
    Ref<MaterialPropertyBlock> properties; ///< Values that stand in for the material's.
    // Of a draw that names its own settings (`Graphics` with a layer and shadows, a command buffer's with a block).
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    /// The matrices of an instanced draw, whichever way it holds them.
    std::span<const Matrix4x4> instanceMatrices() const
    {
        if (sharedMatrices)
        {
            return std::span(*sharedMatrices).first(static_cast<size_t>(count));
        }
        return matrices;
    }
};

/// A list of rendering commands that a pass or a camera executes. Executing applies the global values and keywords
/// to `Shader::globals()` and the keywords, and keeps the rest as a record: nothing is drawn.
class CommandBuffer final : public virtual Object
{
public:
    CommandBuffer() = default;
    explicit CommandBuffer(std::string name) : name(std::move(name)) {}

    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
    /// An empty target is the camera's own.
    void SetRenderTarget(const Ref<Texture>& target, int mipLevel = 0);
    void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int pass = 0);
    void DrawMeshInstanced(const Ref<Mesh>& mesh, const Ref<Material>& material, int pass,
                           std::span<const Matrix4x4> matrices);
    /// The same for one part of the mesh, with values that stand in for the material's (empty for none).
    void DrawMeshInstanced(const Ref<Mesh>& mesh, int submeshIndex, const Ref<Material>& material, int pass,
                           std::span<const Matrix4x4> matrices, const Ref<MaterialPropertyBlock>& properties);
    /// The same, keeping the first `count` matrices of the array by reference rather than copying them: the caller
    /// must leave those entries as they are while the command stands (until `Clear`), copying the array before it
    /// writes into it again if the array is still shared.
    void DrawMeshInstanced(const Ref<Mesh>& mesh, const Ref<Material>& material, int pass,
                           std::shared_ptr<const std::vector<Matrix4x4>> matrices, int count);
    void DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass, int vertexCount);
    /// The shadow casters of a light, seen through a view and a projection, of the rendering layers of the mask (kept
    /// in `id`).
    void DrawShadows(const Matrix4x4& view, const Matrix4x4& projection, unsigned renderingLayerMask = ~0u);
    /// The visible renderers of the queues `lower`..`upper` on the layers of the mask (kept in `pass`, `count` and
    /// `id`).
    void DrawRenderers(int lower, int upper, int layerMask);
    void Blit(const Ref<Texture>& source, const Ref<Texture>& destination, const Ref<Material>& material = nullptr,
              int pass = 0, bool bilinear = true);
    void SetGlobalFloat(int id, float value);
    void SetGlobalVector(int id, Vector4 value);
    void SetGlobalMatrix(int id, const Matrix4x4& value);
    void SetGlobalMatrixArray(int id, std::span<const Matrix4x4> values);
    void SetGlobalTexture(int id, const Ref<Texture>& value);
    void EnableShaderKeyword(std::string keyword);
    void DisableShaderKeyword(std::string keyword);
    /// Sets or clears a keyword.
    void SetKeyword(std::string keyword, bool enabled);
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    void BeginSample(std::string sampleName);
    void EndSample(std::string sampleName);
    /// A draw of one sub-mesh with a property block, which may be empty.
    void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material, int subMeshIndex,
                  int pass, const Ref<MaterialPropertyBlock>& properties);

    /// Applies the global values and keywords in order.
    void ApplyGlobals() const;
    /// Keeps the matrix arrays of the instanced draws for the next recording, so a list recorded again alike does not
    /// allocate.
    void Clear();

    const std::vector<RenderCommand>& commands() const { return m_Commands; }

    std::string name;

private:
    friend class Graphics; // Records its immediate draws and reads through `Add`.

    RenderCommand& Add(RenderCommandKind kind);

    std::vector<RenderCommand> m_Commands;
    std::vector<std::vector<Matrix4x4>> m_SpareMatrices; ///< Taken back by `Clear`, last draw's first.
};

/// Command buffers that passes borrow for one execution.
class CommandBufferPool
{
public:
    static Ref<CommandBuffer> Get(std::string_view name);
    /// Clears it for the next borrower.
    static void Release(const Ref<CommandBuffer>& buffer);
};

} // namespace Engine
