#pragma once

#include "Engine/Rendering/Light.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Marks the scene's sun light.
class TerrainLight : public Behaviour
{
public:
    /// Whether the light's object name contains "key", in any case.
    static bool IsKeyLight(const Ref<Light>& light);
};

/// Keeps its object at the sun light's place and turn, every frame. The target is the first `TerrainLight` of an
/// active object, or else the first light of one, found when it is created and again whenever it is enabled; with no
/// light at all it keeps its previous target.
class TerrainSunLightDirection : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Update() override;
    void FindLight();

    Ref<Transform> m_TargetLight;
    Ref<Transform> m_CachedTransform;
};

/// A light's first recorded range and intensity, which `TerrainLightScaler` scales from.
class TerrainScaleInfo : public Behaviour
{
    PMR_DESCRIBED;

public:
    float lightRange = 0.0f;
    float intensity = -1.0f; ///< Below 0 until recorded.
};

/// Scales the range and intensity of the spot, point and rectangle lights on its object and below it, from their first
/// recorded values; directional and disc lights are left alone.
class TerrainLightScaler : public Behaviour
{
    PMR_DESCRIBED;

public:
    void Scale();

    float scaleFactor = 1.0f;
    bool scaleIntensity = false; ///< Nothing reads it.
    float intensityScaleFactor = 1.0f;
};

} // namespace Palomir::SceneSystem::TerrainSupport
