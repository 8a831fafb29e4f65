#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// The map's ambient colour for the terrain shaders, under the keyword "TERRAIN_ENVIRONMENT" while enabled.
class TerrainEnvironment : public Behaviour
{
    PMR_DESCRIBED;

public:
    Color AmbientColor = Color::white;
    float AmbientIntensity = 1.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// The weather object of a map. The quality level's weather switch shows and hides its object. It publishes the
/// ambient colour, its alpha the intensity scaled by the weather ambient that the rain drives.
class TerrainEnvironmentV2 : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The most recently created live one, or empty.
    static Ref<TerrainEnvironmentV2> instance();

    float weatherAmbient() const { return m_WeatherAmbient; }
    /// Stores the value and publishes the ambient again.
    void setWeatherAmbient(float value);

    /// The value last published as "_Terrain_EnvironmentAmbientColor".
    Vector4 publishedAmbient() const { return m_AmbientColor; }

    Color AmbientColor = Color::white;
    float AmbientIntensity = 1.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateValue();

    Vector4 m_AmbientColor;
    float m_WeatherAmbient = 1.0f;
};

} // namespace Palomir::SceneSystem::TerrainSupport
