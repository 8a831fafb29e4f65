#pragma once

#include "Base/Text/Regex.h"
#include "Engine/Maths/Color.h"
#include "Engine/Rendering/Renderer.h"

#include <optional>
#include <string>

namespace Palomir
{

/// How one kind of material fades: which property moves, to what, and which shader or keyword it needs meanwhile. The
/// name pattern is authored; a bad one raises `ArgumentError` at its first use.
class MaterialFadeProfile : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    enum class Mode
    {
        Alpha = 0,      ///< A float property goes to `m_Alpha`.
        Color = 1,      ///< A colour property goes to `m_Color`.
        ColorAlpha = 2, ///< Only the alpha of a colour property goes to that of `m_Color`.
        DontCare = 3,   ///< Not faded.
    };

    /// The id of the faded property, worked out at the first read.
    int alphaPropID();
    /// Whether the material uses the source shader and, when there is a pattern, its lower-case name matches it.
    bool IsMatch(const Material& material);

    Mode m_Mode = Mode::Alpha;
    Ref<Shader> m_SourceShader;
    std::string m_NameStringRegex;
    Ref<Shader> m_FadeShader;
    std::string m_FadeKeyword;
    std::string m_AlphaPropName;
    float m_Alpha = 0.0f;
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};

private:
    std::optional<Regex> m_NameRegex;
    int m_AlphaPropID = -1;
};

/// A profile for one material slot of a renderer. The fade reads only `profile` and `enabled`.
struct MaterialFadeProfileSetting
{
    Ref<MaterialFadeProfile> profile;
    bool enabled = true;
    bool overrideAlpha = false;
    float alpha = 0.0f;
    bool overrideColor = false;
    Color color;
};

/// Fades one material slot by its profile. The base fades nothing.
class MaterialFadeRunner : public virtual Object
{
public:
    explicit MaterialFadeRunner(Ref<MaterialFadeProfile> profile) : m_Profile(std::move(profile)) {}

    /// Gives the copy the profile's fade shader and keyword, when it has them.
    virtual void BeforeFade(Material& material);
    virtual void Fadeout(Material& material, float t) {}
    virtual void Fadein(Material& material, float t) {}

    Ref<Renderer> m_Renderer; ///< Not set by the runners.

protected:
    Ref<MaterialFadeProfile> m_Profile;
};

class MaterialFadeAlphaRunner final : public MaterialFadeRunner
{
public:
    /// The default is the shared material's value, or 1 where it has no such property.
    MaterialFadeAlphaRunner(const Material& sharedMaterial, Ref<MaterialFadeProfile> profile);

    void BeforeFade(Material& material) override;
    void Fadeout(Material& material, float t) override;
    void Fadein(Material& material, float t) override;

private:
    float m_DstAlpha = 0.0f;
    float m_DefaultAlpha = 1.0f;
    float m_CurrentAlpha = 0.0f;
};

class MaterialFadeColorRunner final : public MaterialFadeRunner
{
public:
    /// The default is the shared material's colour when the runner is made.
    MaterialFadeColorRunner(const Material& sharedMaterial, Ref<MaterialFadeProfile> profile);

    void BeforeFade(Material& material) override;
    void Fadeout(Material& material, float t) override;
    void Fadein(Material& material, float t) override;

private:
    Color m_DstColor;
    Color m_DefaultColor;
    Color m_CurrentColor;
};

} // namespace Palomir
