#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Weather/TerrainRainV2.h"

#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// Lightning flashes while it rains: a random wait, then a flash of random length whose power follows one of its
/// curves, under the keyword "TERRAIN_LIGHTNING" and in the global vector "Terrain_LightningDirectionGloss".
class TerrainLightning : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// One kind of flash.
    struct LightningCurve
    {
        PMR_DESCRIBED;

    public:
        float rangeMin = 1.0f; ///< Shortest flash, in seconds.
        float rangeMax = 2.0f;
        float powerScale = 1.0f;
        AnimationCurve powerCurve; ///< Power over the flash, from 0 to 1.
    };

    /// The rain intensity from which it flashes.
    static constexpr float k_MinRain = 0.01f;

    bool isLightening() const { return m_IsLightening; }
    const Vector4& lightningDirectionGloss() const { return m_LightnDirectionGloss; }

    std::vector<LightningCurve> m_LightningCurveArray;
    float m_RandomWaitMin = 2.0f;
    float m_RandomWaitMax = 5.0f;
    int m_LightningCurveArrayIndex = 0;
    float m_RandomWait = 0.0f;
    float m_WaitTimePassed = 0.0f;
    float m_Duration = 0.0f;
    float m_TimePassed = 0.0f;
    Ref<Terrain::Weather::TerrainRainV2> m_RainV2;
    Vector4 m_LightnDirectionGloss{0.0f, 1.0f, 0.0f, 1.0f};
    bool m_IsLightening = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LateUpdate() override;
    void PrepareNextLightning();

    // For the editor: the flash power, and a flash at the next frame with rain.
    float Lightning() const { return m_LightnDirectionGloss.w; }
    void setLightning(float power);
    void Test();

    int m_LightningDirectionGlossID = 0;
};

} // namespace Palomir::SceneSystem::TerrainSupport
