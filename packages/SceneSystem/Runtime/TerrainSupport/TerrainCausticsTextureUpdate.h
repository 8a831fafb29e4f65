#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Plays an atlas of caustics: 4 by 4 cells in each of the red, green and blue channels, 48 frames, one step each
/// time 0.04 of curve-scaled time has gathered.
class TerrainCausticsTextureUpdate : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr int k_FrameCount = 48;

    /// Publishes the texture again after it was changed.
    void ChangeCausticsAnimationTexture();

    int causticsAnimationFrame = 0;
    float causticsAnimationTime = 0.0f;
    AnimationCurve m_TimeScaleCurve;
    Ref<Texture> m_CausticsAnimationTexture;
    float m_TimeScale = 1.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;

    int m_OffsetAndScaleID = 0;
    int m_ColorChannelID = 0;
};

} // namespace Palomir::SceneSystem::TerrainSupport
