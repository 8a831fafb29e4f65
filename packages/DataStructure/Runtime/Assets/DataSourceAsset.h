#pragma once

#include "Core/Runtime/References/PmrEngineObjectReference.h"
#include "Core/Runtime/SpawnPools/PmrTransformSpawnPoolDictionary.h"
#include "Engine/Objects/Asset.h"

#include <string_view>
#include <vector>

namespace Palomir
{

/// The base of assets that hold data which refers to engine objects. It owns one spawn pool for each template among
/// them, from its lazy initialisation until it is destroyed.
class DataSourceAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    const std::vector<PmrEngineObjectReference>& engineObjectReference() const { return m_EngineObjectReference; }
    void setEngineObjectReference(std::vector<PmrEngineObjectReference> references);

    /// The pool of the template reference of that name. Raises `NullReferenceError` before `LazyInitialize`.
    bool GetSpawnPool(std::string_view assetGUID, Ref<PmrTransformSpawnPool>& spawnPool) const;

    /// For editor tools, after changing the asset's values: the next `LazyInitialize` builds the pools again.
    virtual void OnValidate();

protected:
    DataSourceAsset() = default;

    /// Calls `OnLazyInitialize` the first time, and not again even if that raises.
    virtual void LazyInitialize();

    /// Builds the pools. Raises `DuplicateKeyError` when two template references have one name.
    virtual void OnLazyInitialize();

    void OnDestroy() override;

    std::vector<PmrEngineObjectReference> m_EngineObjectReference;
    Ref<PmrTransformSpawnPoolDictionary> m_TransformSpawnPoolDictionary;

private:
    bool m_Initialized = false;
};

} // namespace Palomir
