#pragma once

#include "RenderSystem/Runtime/Pipeline/Passes/MatrixShadowCasterPass.h"

namespace BRASK::RP
{

/// Enqueues the matrix shadow pass, after the pipeline's shadows, for every camera for which matrices are published.
class MatrixMainLightShadow : public ScriptableRendererFeature
{
    PMR_DESCRIBED;

public:
    void Create() override;
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData) override;
    void Dispose() override;

    Ref<MatrixShadowCasterPass> pass;
};

} // namespace BRASK::RP
