/*
 * Shows rain drops on the screen by rendering a particle system into a texture and feeding that
 * texture to a full-screen material. A request by name goes from the registry to its target
 * effect, which wires the chosen template's camera, particles and material to the shared texture.
 * From then on the control drives the intensity each frame and switches the effect on or off by
 * it. The registry must be awake before the effect starts, because the effect attaches itself and
 * adds its control only then.
 */
#include "SceneSystem/Runtime/Weather/RainDropPostEffect.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Layers.h"
#include "Engine/Scenes/Scene.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"

namespace Terrain::Weather
{

PMR_REFLECT(RainDropRTTemplate, Behaviour)
{
    PMR_FIELD(m_PostEffectMaterial);
    PMR_FIELD(m_RainDropRTParticleSystem);
    PMR_FIELD(m_RainDropRTCamera);
    PMR_FIELD(m_RainDropNormalStr);
    PMR_FIELD(m_HasIntensityCurve);
    PMR_FIELD(m_IntensityCurve);
    PMR_FIELD(IntensityCurveTimeScale);
    PMR_FIELD(IntensityCurveAmplitudeScale);
    PMR_PROPERTY(rainDropNormalStr, setRainDropNormalStr);
}

PMR_REFLECT(RainDropRTSpace, Behaviour)
{
    PMR_FIELD(targetEffect);
}

PMR_REFLECT(RainDropPostEffectControl, Behaviour)
{
    PMR_FIELD(m_Owner);
    PMR_FIELD(m_HasIntensityCurve);
    PMR_FIELD(m_IntensityCurve);
    PMR_FIELD(m_IntensityCurveTimeScale);
    PMR_FIELD(m_IntensityCurveAmplitudeScale);
    PMR_FIELD(m_TimePass);
}

PMR_REFLECT(RainDropPostEffect, Behaviour)
{
    PMR_FIELD(m_RainDropIntensity);
    PMR_FIELD(m_RainDropRTLayerName);
    PMR_FIELD(m_RainDropRTScale);
    PMR_PROPERTY(rainDropIntensity, setRainDropIntensity);
}

namespace
{

Weak<RainDropRTSpace>& s_Instance()
{
    // A weak reference, so this slot does not keep the registry alive.
    return Immortal<Weak<RainDropRTSpace>, RainDropRTSpace>();
}

} // namespace

Ref<Material> RainDropRTTemplate::UpdateMaterial(float intensity)
{
    // The product starts from the stored strength and not from the material's last value, so
    // repeated draws do not compound: 0.5 at intensity 0.4 gives 0.2 every time.
    m_PostEffectMaterial->SetFloat("_NormalStr", m_RainDropNormalStr * intensity);
    return m_PostEffectMaterial;
}

Ref<RainDropRTSpace> RainDropRTSpace::Instance()
{
    return s_Instance().Lock();
}

void RainDropRTSpace::Awake()
{
    // With several registries, the last one to wake takes the slot.
    s_Instance() = Weak(this);
    Scenes::KeepAcrossLoads(sceneObject());
    m_RainDropRTTemplateArray = GetComponentsInChildren<RainDropRTTemplate>(true);
    for (const Ref<RainDropRTTemplate>& rainDrop : m_RainDropRTTemplateArray)
    {
        rainDrop->sceneObject()->SetActive(false);
        // When two templates share an object name, the later one in the array replaces the
        // earlier.
        m_Lookup[rainDrop->sceneObject()->name()] = rainDrop;
    }
}

void RainDropRTSpace::OnDestroy()
{
    // An older registry that is destroyed after a newer one took the slot must not clear it.
    if (s_Instance().Get() == this)
    {
        s_Instance() = nullptr;
    }
}

void RainDropRTSpace::SetActiveRainDrop(std::string_view name)
{
    if (!targetEffect)
    {
        return;
    }
    const auto found = m_Lookup.find(name);
    targetEffect->SetActiveRainDrop(found != m_Lookup.end() ? found->second : nullptr);
}

// Being a component of its own, the control goes on updating while the owner is disabled, which is
// how it can enable the owner again.
void RainDropPostEffectControl::Update()
{
    if (!m_Owner)
    {
        return;
    }
    if (m_HasIntensityCurve)
    {
        m_TimePass += Time::deltaTime() * m_IntensityCurveTimeScale;
        // The time scale stretches the curve and the amplitude scales its value: at time scale 2,
        // 1.5 seconds read the curve at 3, and a value of 0.8 there with amplitude 0.5 gives 0.4.
        m_Owner->setRainDropIntensity(m_IntensityCurve.Evaluate(m_TimePass) * m_IntensityCurveAmplitudeScale);
    }
    m_Owner->setEnabled(m_Owner->rainDropIntensity() >= RainDropPostEffect::k_MinIntensity);
}

void RainDropPostEffect::Awake()
{
    // The size is worked out once, here, and rounded down: a 1920 by 1080 screen at scale 0.5
    // gives 960 by 540.
    const Environment& environment = Application::environment();
    // A scale that is no number gives an empty texture rather than an undefined size.
    m_RenderTexture =
        New<RenderTexture>(Maths::FloorToInt(m_RainDropRTScale * static_cast<float>(environment.screenWidth)),
                           Maths::FloorToInt(m_RainDropRTScale * static_cast<float>(environment.screenHeight)), 0,
                           RenderTextureFormat::Default);
}

void RainDropPostEffect::Start()
{
    m_RainDropRTSpace = RainDropRTSpace::Instance();
    if (m_RainDropRTSpace)
    {
        m_RainDropRTSpace->targetEffect = Ref<RainDropPostEffect>(this);
        m_RainDropPostEffectControl = sceneObject()->AddComponent<RainDropPostEffectControl>();
        m_RainDropPostEffectControl->m_Owner = Ref<RainDropPostEffect>(this);
        // The control stays idle until a template is shown; its first update after that decides
        // whether the effect turns on.
        m_RainDropPostEffectControl->setEnabled(false);
    }
    setEnabled(false);
}

void RainDropPostEffect::SetActiveRainDrop(const Ref<RainDropRTTemplate>& rainDrop)
{
    // Read before the template is replaced, since it tells a real switch-off from a repeated one.
    const bool wasShowing = static_cast<bool>(m_ActiveRainDrop);
    m_ActiveRainDrop = rainDrop;
    if (!rainDrop)
    {
        if (m_RainDropPostEffectControl)
        {
            m_RainDropPostEffectControl->setEnabled(false);
        }
        if (wasShowing)
        {
            // Saved only when drops were showing. Going off at 0.7 keeps 0.7; a second switch-off
            // finds the intensity already 0 and must not save that over it.
            m_IntensityWhileOff = m_RainDropIntensity;
        }
        // With the control stopped, an effect that is still enabled stays so, and at intensity 0
        // it just copies the image.
        m_RainDropIntensity = 0.0f;
        return;
    }
    // Nothing animates the intensity of a template without a curve, so it takes the one it had before going off.
    if (!rainDrop->m_HasIntensityCurve && m_IntensityWhileOff)
    {
        m_RainDropIntensity = *m_IntensityWhileOff;
    }
    // Dropped for a template with a curve too, so an old value cannot return after the curve has
    // taken over.
    m_IntensityWhileOff.reset();
    if (m_RainDropPostEffectControl)
    {
        m_RainDropPostEffectControl->setEnabled(true);
    }
    const int layer = Layers::NameToLayer(m_RainDropRTLayerName);
    if (rainDrop->m_RainDropRTCamera)
    {
        // The camera's mask and the renderers below must use the same layer, or the camera would
        // not see the drops. The `& 31` keeps the index within 0 to 31, so -1 would become 31.
        rainDrop->m_RainDropRTCamera->cullingMask = Layers::MaskOf(layer & 31);
        rainDrop->m_RainDropRTCamera->targetTexture = m_RenderTexture;
    }
    if (rainDrop->m_RainDropRTParticleSystem)
    {
        for (const Ref<Renderer>& renderer :
             rainDrop->m_RainDropRTParticleSystem->GetComponentsInChildren<Renderer>(true))
        {
            renderer->sceneObject()->setLayer(layer & 31);
        }
    }
    if (rainDrop->m_PostEffectMaterial)
    {
        // The same texture that the template's camera renders into, which links the particles to
        // the screen pass.
        rainDrop->m_PostEffectMaterial->SetTexture("_NoiseTex", m_RenderTexture);
    }
    if (m_RainDropPostEffectControl)
    {
        m_RainDropPostEffectControl->m_IntensityCurve = rainDrop->m_IntensityCurve;
        m_RainDropPostEffectControl->m_HasIntensityCurve = rainDrop->m_HasIntensityCurve;
        // The scales are copied, so a later change to the template's own reaches the control at
        // the next SetActiveRainDrop.
        m_RainDropPostEffectControl->m_IntensityCurveTimeScale = rainDrop->IntensityCurveTimeScale;
        m_RainDropPostEffectControl->m_IntensityCurveAmplitudeScale = rainDrop->IntensityCurveAmplitudeScale;
    }
}

void RainDropPostEffect::OnEnable()
{
    // The template's component is enabled and disabled along with the effect.
    if (m_ActiveRainDrop)
    {
        m_ActiveRainDrop->setEnabled(true);
    }
}

void RainDropPostEffect::OnDisable()
{
    if (m_ActiveRainDrop)
    {
        m_ActiveRainDrop->setEnabled(false);
    }
}

void RainDropPostEffect::OnCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination)
{
    if (isActiveAndEnabled())
    {
        OnRenderImage(source, destination);
    }
}

void RainDropPostEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination)
{
    // Kept so that both ways out can restore the target that was active before the blit.
    const Ref<RenderTexture> previousTarget = Graphics::activeRenderTarget();
    if (m_RainDropIntensity >= k_MinIntensity)
    {
        const Ref<Palomir::SceneSystem::TerrainSupport::TerrainQualitySettings>& quality =
            Palomir::SceneSystem::TerrainSupport::TerrainQualityGlobalSettings::currentSetting();
        if (quality && quality->enableWeatherScreen && m_ActiveRainDrop && m_ActiveRainDrop->m_PostEffectMaterial)
        {
            Graphics::BlitNow(source, destination, m_ActiveRainDrop->UpdateMaterial(m_RainDropIntensity), 0);
            Graphics::SetRenderTarget(previousTarget);
            return;
        }
        // Quality or a missing template or material rules the drops out, so the effect turns
        // itself off. A running control enables it again on its next update while the intensity is
        // high enough, so the conditions are tested afresh.
        setEnabled(false);
    }
    // Also reached right after the effect disables itself, so the destination still gets this
    // frame's image.
    Graphics::BlitNow(source, destination, nullptr, 0);
    Graphics::SetRenderTarget(previousTarget);
}

} // namespace Terrain::Weather
