#pragma once

#include "RenderSystem/Runtime/Shaders/PmrShaderTime.h"

#include "Engine/Rendering/RendererFeatures.h"

#include <string>

namespace BRASK::RP
{

using namespace Engine;

/// Publishes the wrapped shader time at every camera's pass collection: the game time while playing, the real time in
/// the editor otherwise. The names are resolved to ids at creation.
class ShaderTimeFeature : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    /// The seconds that shaders see now.
    static double Now();

    void Create() override;
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;

    void SetShaderTimeValues(double now) const;

    float resetTime = Palomir::PmrShaderTime::k_DefaultResetTime; ///< Seconds; positive.
    std::string timeName = "_wvTime";
    std::string sinTimeName = "_wvSinTime";
    std::string cosTimeName = "_wvCosTime";

protected:
    int timeId = 0;
    int sinTimeId = 0;
    int cosTimeId = 0;
};

} // namespace BRASK::RP
