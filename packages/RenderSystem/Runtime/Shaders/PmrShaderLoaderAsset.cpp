/*
 * Finds listed shaders, materials and textures by name through one index per list, and warms up
 * shader variants in a routine that spreads the work over time.
 */
#include "RenderSystem/Runtime/Shaders/PmrShaderLoaderAsset.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrShaderLoaderAsset, SettingsAsset)
{
    PMR_FIELD(m_BuiltinShaders);
    PMR_FIELD(m_BuiltinTextures);
    PMR_FIELD(m_BuiltinMaterials);
    PMR_FIELD(m_PreWarmUpShaders);
}

namespace
{

template <class T, class Lookup>
Ref<T> FindByName(const std::vector<Ref<T>>& assets, Lookup& lookup, std::string_view name)
{
    // The index is built once and not refreshed, so entries added to the list after the first
    // search are not found. Each entry must be non-null, because its name is read here.
    if (!lookup)
    {
        lookup.emplace();
        for (const Ref<T>& asset : assets)
        {
            lookup->Add(asset->name(), asset);
        }
    }
    const Ref<T>* found = lookup->Find(name);
    if (found == nullptr)
    {
        throw FileNotFoundError(std::string(name));
    }
    return *found;
}

} // namespace

Ref<Shader> PmrShaderLoaderAsset::FindShader(std::string_view shaderName)
{
    return FindByName(m_BuiltinShaders, m_BuiltinShaderLookup, shaderName);
}

Ref<Material> PmrShaderLoaderAsset::FindMaterial(std::string_view shaderName)
{
    return FindByName(m_BuiltinMaterials, m_BuiltinMaterialLookup, shaderName);
}

Ref<Texture> PmrShaderLoaderAsset::FindAnyTexture(std::string_view textureName)
{
    return FindByName(m_BuiltinTextures, m_BuiltinTextureLookup, textureName);
}

Routine PmrShaderLoaderAsset::PreWarmUpShaders(float delay)
{
    const Wait pause = WaitSeconds(delay);
    for (std::size_t index = 0; index < m_PreWarmUpShaders.size(); ++index)
    {
        // The routine is suspended at the wait, so it holds its own reference to the collection,
        // and the loop uses an index, which stays usable if the list grows meanwhile.
        const Ref<ShaderVariantCollection> collection = m_PreWarmUpShaders[index];
        co_await pause;
        collection->WarmUp();
    }
}

} // namespace Palomir
