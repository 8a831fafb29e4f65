#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Engine/Rendering/ShaderProperties.h"

#include <string>
#include <vector>

namespace Engine
{

/// A shader with the values and keywords to draw with. Renderers share it, so a change shows on all of them; see
/// `Renderer::material` for a private copy.
class Material : public Asset, public ShaderProperties
{
    PMR_DESCRIBED;

public:
    Material() = default;
    /// The shader may be empty.
    explicit Material(Ref<Shader> shader);

    /// A new material with the same name, shader and properties.
    Ref<Material> Copy() const;

    /// Takes the other's values, keywords and render queue in place of its own, but not its shader.
    void CopyPropertiesFrom(const Material& other);

    /// The properties "_Color" (white when missing) and "_MainTex".
    Color color() const;
    void setColor(Color color);
    Ref<Texture> mainTexture() const;
    void setMainTexture(const Ref<Texture>& texture);

    /// The scale (x, y) and offset (z, w) of the main texture, kept as the vector "_MainTex_ST"; (1, 1, 0, 0) when
    /// never set. The scale and offset setters change their half of it.
    Vector4 mainTextureScaleOffset() const;
    Vector2 mainTextureScale() const;
    Vector2 mainTextureOffset() const;
    void setMainTextureScale(Vector2 scale);
    void setMainTextureOffset(Vector2 offset);

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    Ref<Shader> shader;
    int renderQueue = -1; ///< Lower queues are drawn first; -1 takes the shader's.

    // For the batching and sorting tools.
    bool enableInstancing = false; ///< Draws the renderers that share it in one instanced call; copied by `Copy`.
    /// The shader's tag of that name, such as "RenderType"; empty without a shader or such a tag. Only the shader's
    /// own tags count: no fallback shader is searched.
    std::string_view GetTag(std::string_view tag) const;

    // The per-texture offset and scale, kept as state: nothing draws with them here. (Vector arrays are the
    // properties'.)
    void SetTextureOffset(ShaderProperty property, Vector2 offset);
    void SetTextureScale(ShaderProperty property, Vector2 scale);
    Vector2 GetTextureOffset(ShaderProperty property) const; ///< (0, 0) when never set.
    Vector2 GetTextureScale(ShaderProperty property) const;  ///< (1, 1) when never set.

private:
    std::vector<std::string> m_Keywords;

    // The values as they are stored: by name, since ids differ from run to run.
    OrderedMap<std::string, float> m_Floats;
    OrderedMap<std::string, Vector4> m_Vectors;
    OrderedMap<std::string, Matrix4x4> m_Matrices;
    OrderedMap<std::string, Ref<Texture>> m_Textures;

    struct TexturePlacement
    {
        int id = 0;
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
    };

    TexturePlacement& FindOrAddPlacement(int id);

    std::vector<TexturePlacement> m_TexturePlacements;
};

} // namespace Engine
