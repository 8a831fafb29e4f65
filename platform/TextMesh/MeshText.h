#pragma once

#include "Engine/Canvas/Graphic.h"
#include "TextMesh/TextMeshTextureGradient.h"
#include "TextMesh/VertexGradient.h"

#include <string>

namespace Engine
{

/// A text on a canvas, drawn as a mesh of glyphs. It is kept as state: nothing is laid out.
class MeshText : public Graphic
{
    PMR_DESCRIBED;

public:
    const std::string& text() const { return m_Text; }
    void setText(std::string text) { m_Text = std::move(text); }

    /// In units of layout: its own, or else the default of the `MeshTextSettings` in use.
    float fontSize() const;

    /// The material its glyphs are drawn with, which sprite materials swap; empty for the font's own. Setting it
    /// also makes it the graphic's material.
    Ref<Material> fontSharedMaterial() const { return m_FontSharedMaterial; }
    void setFontSharedMaterial(Ref<Material> material);

    // Colours kept as state; nothing is drawn.
    Color32 outlineColor{0, 0, 0, 255};
    /// Whether `colorGradient` colours the glyphs' corners, as `colorMode` says.
    bool enableVertexGradient = false;
    VertexGradient colorGradient;
    ColorMode colorMode = ColorMode::FourCornersGradient;

    // The gradient-texture request, which every mesh text shares: handlers are asked in the order they were added,
    // and the first answer wins. Removing takes out one handler equal to the one given.
    static void AddGradientTextureRequest(GradientTextureRequest handler);
    static void RemoveGradientTextureRequest(const GradientTextureRequest& handler);
    /// None when no handler knows the key.
    static std::optional<TextMeshTextureGradient> RequestGradientTexture(std::string_view key);

private:
    std::string m_Text;
    float m_FontSize = 0.0f; ///< 0 or less for the default.
    Ref<Material> m_FontSharedMaterial;
};

} // namespace Engine
