#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Terrain::Weather
{

using namespace Engine;

class RainDropPostEffect;

/// A kind of screen rain drops: a particle system that a camera of its own renders into the drop texture, and the
/// screen pass that bends the camera image by it.
class RainDropRTTemplate : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Sets "_NormalStr" = `m_RainDropNormalStr` x intensity on the screen pass's material, and returns the material.
    Ref<Material> UpdateMaterial(float intensity);

    float rainDropNormalStr() const { return m_RainDropNormalStr; }
    void setRainDropNormalStr(float value) { m_RainDropNormalStr = value; }

    Ref<Material> m_PostEffectMaterial;
    Ref<ParticleSystem> m_RainDropRTParticleSystem;
    Ref<Camera> m_RainDropRTCamera;
    float m_RainDropNormalStr = 0.5f;
    bool m_HasIntensityCurve = false;
    AnimationCurve m_IntensityCurve;
    float IntensityCurveTimeScale = 1.0f;
    float IntensityCurveAmplitudeScale = 1.0f;
};

/// The application's registry of screen drop templates, by object name, and the camera effect that shows them. Its
/// object survives scene loads.
class RainDropRTSpace : public Behaviour
{
    PMR_DESCRIBED;

public:
    static Ref<RainDropRTSpace> Instance();

    /// Shows the template registered under the name; a name not registered turns the screen drops off. Does nothing
    /// without a target effect.
    void SetActiveRainDrop(std::string_view name);

    Ref<RainDropPostEffect> targetEffect;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Ref<RainDropRTTemplate>> m_RainDropRTTemplateArray;
    std::map<std::string, Ref<RainDropRTTemplate>, std::less<>> m_Lookup;
};

/// Animates the drop intensity of its owner from the template's curve, and enables the owner exactly while the
/// intensity is at least 0.001. Added by the owner at run time.
class RainDropPostEffectControl : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<RainDropPostEffect> m_Owner;
    bool m_HasIntensityCurve = false;
    AnimationCurve m_IntensityCurve;
    float m_IntensityCurveTimeScale = 1.0f;
    float m_IntensityCurveAmplitudeScale = 1.0f;
    float m_TimePass = 0.0f;

private:
    void Update() override;
};

/// Draws rain drops over its camera's image with the active template, while the quality level allows weather on the
/// screen.
class RainDropPostEffect : public Behaviour, public ICameraReceiver
{
    PMR_DESCRIBED;

public:
    static constexpr float k_MinIntensity = 0.001f;

    /// Shows the template's drops, or none: without one the control stops and the intensity is 0.
    void SetActiveRainDrop(const Ref<RainDropRTTemplate>& rainDrop);

    float rainDropIntensity() const { return m_RainDropIntensity; }
    /// An intensity set while the drops are off is the one they come back with.
    void setRainDropIntensity(float value)
    {
        m_RainDropIntensity = value;
        m_IntensityWhileOff.reset();
    }

    /// The camera's image step, after it has rendered: the source through the template's material into the
    /// destination, or a plain copy.
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);
    /// The camera's image, while the effect is enabled.
    void OnCameraImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    const Ref<RenderTexture>& renderTexture() const { return m_RenderTexture; }
    const Ref<RainDropRTTemplate>& activeRainDrop() const { return m_ActiveRainDrop; }
    const Ref<RainDropPostEffectControl>& control() const { return m_RainDropPostEffectControl; }

    float m_RainDropIntensity = 1.0f;
    std::string m_RainDropRTLayerName;
    float m_RainDropRTScale = 0.5f;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RenderTexture> m_RenderTexture;
    Ref<RainDropRTSpace> m_RainDropRTSpace;
    Ref<RainDropRTTemplate> m_ActiveRainDrop;
    Ref<RainDropPostEffectControl> m_RainDropPostEffectControl;
    std::optional<float> m_IntensityWhileOff; ///< The intensity that turning the drops off replaced by 0.
};

} // namespace Terrain::Weather
