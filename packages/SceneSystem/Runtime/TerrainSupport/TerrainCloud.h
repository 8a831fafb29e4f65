#pragma once

#include "Engine/Maths/Vector4.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Cloud shadows over the terrain, under the keyword "TERRAIN_CLOUD" while enabled.
class TerrainCloud : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Texture> m_CloudTex;
    Vector4 m_CloudParam{0.1f, 0.1f, 0.1f, 0.1f};
    float m_CloudWeight = 0.5f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Publish();
};

/// A snow overlay on the terrain, under the keyword "TERRAIN_OVERLAYER_SNOW" while enabled.
class TerrainSnow : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Texture> m_SnowTexture;
    float m_SnowGlobalIntensity = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Publish();
    void Withdraw();
};

} // namespace Palomir::SceneSystem::TerrainSupport
