/*
 * Enabling the component switches a global lightning state on and disabling it switches it off,
 * while each update in between replays a brightness curve into the global light colour. Opening
 * stamps the start time that the curve is read from, so each enabling begins the curve at 0.
 */
#include "EffectSystem/Runtime/Motion/Thunder.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(Thunder, Behaviour)
{
    PMR_FIELD(DiffuseDir);
    PMR_FIELD(DiffuseColor);
    PMR_FIELD(lightningCurve);
    PMR_FIELD(IsOpenThunder);
}

PMR_REFLECT(MaterialGroup, Behaviour)
{
    PMR_FIELD(MaterialArray);
}

namespace
{

constexpr std::string_view k_LightningKeyword = "LIGHTNING_ON";

int LightDirectionID()
{
    static const int id = Shader::PropertyToID("_GlobalDiffLightDir");
    return id;
}

int LightColorID()
{
    static const int id = Shader::PropertyToID("_GlobalDiffLightColor");
    return id;
}

} // namespace

void Thunder::Open()
{
    IsOpenThunder = true;
    Shader::EnableKeyword(k_LightningKeyword);
    Shader::globals().SetVector(LightDirectionID(), DiffuseDir);
    Shader::globals().SetColor(LightColorID(), DiffuseColor);
    m_StartTime = Time::time();
}

void Thunder::Close()
{
    IsOpenThunder = false;
    Shader::DisableKeyword(k_LightningKeyword);
}

void Thunder::OnEnable()
{
    Open();
}

void Thunder::OnDisable()
{
    Close();
}

void Thunder::Update()
{
    // Without curve keys the colour that Open published stays in force.
    if (lightningCurve.length() == 0)
    {
        return;
    }
    // Opened at time 10, an update at time 12 reads the curve at 2; a value of 0.5 there makes all
    // four channels 0.5, alpha included.
    const float v = lightningCurve.Evaluate(Time::time() - m_StartTime);
    DiffuseColor = Color(v, v, v, v);
    Shader::globals().SetColor(LightColorID(), DiffuseColor);
}

} // namespace Palomir::EffectSystem
