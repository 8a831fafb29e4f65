/*
 * Tests whether a profile fits a material, and moves one float or colour of a material towards a
 * goal. A runner takes its fade-in goal from the shared material when it is made. `BeforeFade`
 * then applies the fade shader and keyword and records the current value, and `Fadeout` and
 * `Fadein` blend from that record, so a fade that interrupts another goes on from the value on
 * show.
 */
#include "RenderSystem/Runtime/Fades/MaterialFadeProfile.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Unicode.h"
#include "Engine/Maths/Maths.h"

namespace Palomir
{

PMR_REFLECT_ENUM(MaterialFadeProfile::Mode, Alpha, Color, ColorAlpha, DontCare);

PMR_REFLECT(MaterialFadeProfile, SettingsAsset)
{
    PMR_FIELD(m_Mode);
    PMR_FIELD(m_SourceShader);
    PMR_FIELD(m_NameStringRegex);
    PMR_FIELD(m_FadeShader);
    PMR_FIELD(m_FadeKeyword);
    PMR_FIELD(m_AlphaPropName);
    PMR_FIELD(m_Alpha);
    PMR_FIELD(m_Color);
}

PMR_REFLECT(MaterialFadeProfileSetting)
{
    PMR_FIELD(profile);
    PMR_FIELD(enabled);
    PMR_FIELD(overrideAlpha);
    PMR_FIELD(alpha);
    PMR_FIELD(overrideColor);
    PMR_FIELD(color);
}

namespace
{

// A t outside 0..1 holds at an end: from 0.8 to 0.2, t = 0.5 gives 0.5 and t = 1.5 gives 0.2.
float Lerp(float from, float to, float t)
{
    return from + Maths::Clamp01(t) * (to - from);
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

} // namespace

int MaterialFadeProfile::alphaPropID()
{
    // Once an id is cached, a change to `m_AlphaPropName` has no effect on it.
    if (m_AlphaPropID == -1)
    {
        m_AlphaPropID = Shader::PropertyToID(m_AlphaPropName);
    }
    return m_AlphaPropID;
}

bool MaterialFadeProfile::IsMatch(const Material& material)
{
    if (material.shader != m_SourceShader)
    {
        return false;
    }
    if (m_NameStringRegex.empty())
    {
        return true;
    }
    // Compiled at the first name test and kept, so a later change to the pattern text is not
    // picked up.
    if (!m_NameRegex)
    {
        m_NameRegex.emplace(m_NameStringRegex);
    }
    return m_NameRegex->IsMatch(ToLower(material.name()));
}

void MaterialFadeRunner::BeforeFade(Material& material)
{
    if (m_Profile->m_FadeShader)
    {
        material.shader = m_Profile->m_FadeShader;
    }
    if (!m_Profile->m_FadeKeyword.empty())
    {
        material.EnableKeyword(m_Profile->m_FadeKeyword);
    }
}

MaterialFadeAlphaRunner::MaterialFadeAlphaRunner(const Material& sharedMaterial, Ref<MaterialFadeProfile> profile)
    : MaterialFadeRunner(std::move(profile))
{
    const int id = m_Profile->alphaPropID();
    m_DstAlpha = m_Profile->m_Alpha;
    m_DefaultAlpha = sharedMaterial.HasProperty(id) ? sharedMaterial.GetFloat(id) : 1.0f;
}

void MaterialFadeAlphaRunner::BeforeFade(Material& material)
{
    MaterialFadeRunner::BeforeFade(material);
    // Read after the base call, so the value is taken under the fade shader when there is one.
    m_CurrentAlpha = material.GetFloat(m_Profile->alphaPropID());
}

void MaterialFadeAlphaRunner::Fadeout(Material& material, float t)
{
    material.SetFloat(m_Profile->alphaPropID(), Lerp(m_CurrentAlpha, m_DstAlpha, t));
}

void MaterialFadeAlphaRunner::Fadein(Material& material, float t)
{
    material.SetFloat(m_Profile->alphaPropID(), Lerp(m_CurrentAlpha, m_DefaultAlpha, t));
}

MaterialFadeColorRunner::MaterialFadeColorRunner(const Material& sharedMaterial, Ref<MaterialFadeProfile> profile)
    : MaterialFadeRunner(std::move(profile))
{
    m_DstColor = m_Profile->m_Color;
    // The id from `alphaPropID` is that of a colour property here, despite the name.
    m_DefaultColor = sharedMaterial.GetColor(m_Profile->alphaPropID());
}

void MaterialFadeColorRunner::BeforeFade(Material& material)
{
    MaterialFadeRunner::BeforeFade(material);
    m_CurrentColor = material.GetColor(m_Profile->alphaPropID());
    if (m_Profile->m_Mode == MaterialFadeProfile::Mode::ColorAlpha)
    {
        // Takes red, green and blue from the current colour so that a fade-out leaves them still:
        // a current (0.2, 0.4, 0.6, 1) and a target alpha of 0.3 give (0.2, 0.4, 0.6, 0.3). The
        // target alpha is carried over unchanged, so this can run before every fade.
        m_DstColor = m_CurrentColor.WithAlpha(m_DstColor.a);
    }
}

void MaterialFadeColorRunner::Fadeout(Material& material, float t)
{
    material.SetColor(m_Profile->alphaPropID(), Lerp(m_CurrentColor, m_DstColor, t));
}

void MaterialFadeColorRunner::Fadein(Material& material, float t)
{
    material.SetColor(m_Profile->alphaPropID(), Lerp(m_CurrentColor, m_DefaultColor, t));
}

} // namespace Palomir
