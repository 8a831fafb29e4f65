#pragma once

#include "Core/Runtime/Singletons/SingletonBehaviour.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderLoaderAsset.h"

namespace Palomir
{

/// Makes its asset the only source of `PmrShader`'s answers from the moment it wakes, and warms the asset's shaders up
/// once it starts. The asset goes on answering after this component is destroyed.
class PmrShaderLoaderBehaviour : public SharedSingletonBehaviour<PmrShaderLoaderBehaviour>
{
    PMR_DESCRIBED;

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<PmrShaderLoaderAsset> m_ShaderLoaderAsset; ///< Required.
    float m_PreWarmUpShaderDelay = 0.05f;          ///< Seconds before each collection.
};

} // namespace Palomir
