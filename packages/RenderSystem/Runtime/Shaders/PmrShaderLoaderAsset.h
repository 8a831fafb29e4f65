#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Routines/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The shaders, textures and materials that the client ships with, found by their names.
///
/// A name that is not listed raises `FileNotFoundError` with the name as its message. Each list is indexed at its first
/// search, which raises `DuplicateKeyError` when two of its entries share a name.
class PmrShaderLoaderAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    Ref<Shader> FindShader(std::string_view shaderName);
    Ref<Material> FindMaterial(std::string_view shaderName);

    /// Empty when the texture of that name is of another kind.
    template <std::derived_from<Texture> T = Texture>
    Ref<T> FindTexture(std::string_view textureName)
    {
        return FindAnyTexture(textureName).As<T>();
    }

    /// Warms the collections up one by one, each after a wait of `delay` seconds and never two in a frame.
    Routine PreWarmUpShaders(float delay);

private:
    template <class T>
    using Lookup = std::optional<HashMap<std::string, Ref<T>>>;

    Ref<Texture> FindAnyTexture(std::string_view textureName);

    std::vector<Ref<Shader>> m_BuiltinShaders;
    Lookup<Shader> m_BuiltinShaderLookup;
    std::vector<Ref<Texture>> m_BuiltinTextures;
    Lookup<Texture> m_BuiltinTextureLookup;
    std::vector<Ref<Material>> m_BuiltinMaterials;
    Lookup<Material> m_BuiltinMaterialLookup;
    std::vector<Ref<ShaderVariantCollection>> m_PreWarmUpShaders;
};

} // namespace Palomir
