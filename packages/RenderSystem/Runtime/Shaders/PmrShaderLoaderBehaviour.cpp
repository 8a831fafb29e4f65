#include "RenderSystem/Runtime/Shaders/PmrShaderLoaderBehaviour.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "RenderSystem/Runtime/Shaders/PmrShader.h"

namespace Palomir
{

PMR_REFLECT(PmrShaderLoaderBehaviour, Behaviour)
{
    PMR_FIELD(m_ShaderLoaderAsset);
    PMR_FIELD(m_PreWarmUpShaderDelay);
}

void PmrShaderLoaderBehaviour::Awake()
{
    SharedSingletonBehaviour::Awake();
    if (!m_ShaderLoaderAsset)
    {
        throw NullReferenceError("The shader loader has no asset");
    }
    // The provider outlives this component, so it holds the asset, which a bound method would not.
    const Ref<PmrShaderProvider> provider = New<PmrShaderProvider>();
    provider->Provide([asset = m_ShaderLoaderAsset](std::string_view name) { return asset->FindShader(name); });
    PmrShader::Provide(provider);
}

void PmrShaderLoaderBehaviour::Start()
{
    StartRoutine(m_ShaderLoaderAsset->PreWarmUpShaders(m_PreWarmUpShaderDelay));
}

} // namespace Palomir
