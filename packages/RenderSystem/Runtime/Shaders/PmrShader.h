#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Rendering/Shader.h"

#include <string_view>

namespace Palomir
{

/// A source of shaders by name.
class IPmrShaderProvider : public virtual Object
{
public:
    virtual Ref<Shader> FindShader(std::string_view shaderName) = 0;
};

/// Answers from all the shaders that the engine knows, and with none for an unknown name.
class EditorShaderProvider final : public IPmrShaderProvider
{
public:
    Ref<Shader> FindShader(std::string_view shaderName) override;
};

/// Answers through a function.
class PmrShaderProvider : public IPmrShaderProvider
{
public:
    using FindShaderAction = Func<Ref<Shader>(std::string_view)>;

    void Provide(FindShaderAction inputFindShaderAction) { findShaderAction = std::move(inputFindShaderAction); }
    Ref<Shader> FindShader(std::string_view shaderName) override;

    FindShaderAction findShaderAction;
};

/// Where the whole client asks for shaders by name. An `EditorShaderProvider` answers until another is installed.
class PmrShader
{
public:
    /// The empty shader that pooled materials start with.
    static constexpr std::string_view DefaultShaderName = "Palomir/Default/Empty";

    /// What an unknown name gives is up to the provider: no shader, or an error.
    static Ref<Shader> FindShader(std::string_view shaderName);

    static Ref<IPmrShaderProvider>& shaderProvider();
    static void Provide(Ref<IPmrShaderProvider> provider) { shaderProvider() = std::move(provider); }
};

} // namespace Palomir
