/*
 * Builds spawn pools from an asset's template references on first use, looks them up by name and
 * tears them down with the asset. `LazyInitialize` has to come before any lookup.
 */
#include "DataStructure/Runtime/Assets/DataSourceAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(DataSourceAsset, SettingsAsset)
{
    PMR_FIELD(m_EngineObjectReference);
}

// Pools built earlier stay as they are until `OnValidate` and another `LazyInitialize`.
void DataSourceAsset::setEngineObjectReference(std::vector<PmrEngineObjectReference> references)
{
    m_EngineObjectReference = std::move(references);
}

bool DataSourceAsset::GetSpawnPool(std::string_view assetGUID, Ref<PmrTransformSpawnPool>& spawnPool) const
{
    return m_TransformSpawnPoolDictionary->TryGetValue(assetGUID, spawnPool);
}

void DataSourceAsset::OnValidate()
{
    m_TransformSpawnPoolDictionary = nullptr;
    m_Initialized = false;
}

void DataSourceAsset::LazyInitialize()
{
    if (!std::exchange(m_Initialized, true))
    {
        OnLazyInitialize();
    }
}

void DataSourceAsset::OnLazyInitialize()
{
    m_TransformSpawnPoolDictionary = New<PmrTransformSpawnPoolDictionary>();
    for (const PmrEngineObjectReference& reference : m_EngineObjectReference)
    {
        // Other kinds of reference get no pool, so looking up their names finds nothing.
        if (reference.engineObjectType() == PmrEngineObjectType::TypeTemplate)
        {
            m_TransformSpawnPoolDictionary->Create(reference.name(), reference.engineObject().As<SceneObject>(), this);
        }
    }
}

void DataSourceAsset::OnDestroy()
{
    // Null if the pools were never built. Clearing the member first makes a second call do
    // nothing.
    if (const auto pools = std::exchange(m_TransformSpawnPoolDictionary, nullptr))
    {
        pools->OnDestroy();
    }
}

} // namespace Palomir
