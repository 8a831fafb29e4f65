/*
 * Sends shader lookups by name to one replaceable provider, shared by all callers and created on
 * first use with the engine's own lookup as the default.
 */
#include "RenderSystem/Runtime/Shaders/PmrShader.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir
{

namespace
{

struct InstalledProvider
{
    Ref<IPmrShaderProvider> provider = New<EditorShaderProvider>();
};

} // namespace

Ref<Shader> EditorShaderProvider::FindShader(std::string_view shaderName)
{
    return Shader::Find(shaderName);
}

Ref<Shader> PmrShaderProvider::FindShader(std::string_view shaderName)
{
    // Provide must have set the function before the first lookup.
    return findShaderAction(shaderName);
}

Ref<Shader> PmrShader::FindShader(std::string_view shaderName)
{
    // The local reference keeps the provider alive through the call, even if another is installed
    // meanwhile.
    const Ref<IPmrShaderProvider> provider = shaderProvider();
    return provider->FindShader(shaderName);
}

Ref<IPmrShaderProvider>& PmrShader::shaderProvider()
{
    return Immortal<InstalledProvider>().provider;
}

} // namespace Palomir
