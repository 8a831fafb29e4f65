#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <limits>
#include <string>

namespace Palomir
{

/// A text whose font shader samples a row of the shared gradient texture.
class IGradientTextureStyle : public virtual Object
{
public:
    /// The key of the row.
    virtual const std::string& gradientTextureStyleName() const = 0;
    /// Whether the text's gradient coordinates are to be written in its next fill.
    virtual bool isDirty() const = 0;
    virtual void setIsDirty(bool dirty) = 0;
};

/// Writes into a mesh text's vertex normals and tangents the coordinates at which its font shader samples one row of
/// the shared gradient texture ("_GradientTex" of its font material). The row comes from the GUI settings by key.
/// It fills the text's vertices through the text's fill hooks and hears its dirty callbacks; it gives both up when
/// destroyed, or when reset with colour type 0.
class TextMeshGradientAdvance : public Behaviour, public IGradientTextureStyle
{
    PMR_DESCRIBED;

public:
    /// Takes the key; a colour type other than 0 takes the hooks and the key's row, 0 gives the hooks up. Then the
    /// text's normals and the whole text are made again.
    void ResetGradient(int colorType, std::string key);

    const std::string& gradientTextureStyleName() const override { return gradientKey; }
    bool isDirty() const override { return m_IsDirty; }
    /// Setting it also has the text's extents measured again.
    void setIsDirty(bool dirty) override;

    Ref<MeshText> textMesh;
    /// How a corner's coordinate runs: 1 across the text's width, 2 up its height, 4 from 1 at each character's
    /// bottom to 0 at its top, any other value from 0 at each character's left to 1 at its right.
    int gradientStyle = 1;
    Ref<Texture> gradientTexture;
    std::string gradientKey;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void InstallHooks();
    void RemoveHooks();
    void ResolveKey();
    void MarkDirty();
    void FillCharacter(MeshTextInfo& info, int i, int& index_X4);
    void FillCharacterVolumetric(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric);
    void WriteGradientCoordinates(MeshTextInfo& info, int i, int index_X4);

    bool m_IsDirty = true;
    bool m_IsCaculateVertexDistance = false;
    float m_YTop = -std::numeric_limits<float>::max();
    float m_YBottom = std::numeric_limits<float>::max();
    float m_XLeft = std::numeric_limits<float>::max();
    float m_XRight = -std::numeric_limits<float>::max();
    Ref<Material> m_FontMatInstantiateAsset;
    float m_SamplePixelY = 0.0f; ///< The row's vertical texture coordinate.
    bool m_HooksInstalled = false;
};

} // namespace Palomir
