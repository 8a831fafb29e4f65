/*
 * Describes the culling records and their asset to reflection by field name; the asset's entry
 * also names its base class.
 */
#include "RenderSystem/Runtime/Culling/CullingGroupDataCollectionAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(BoundingSphereDataIndex)
{
    PMR_FIELD(boundingSphere);
    PMR_FIELD(dataId);
}

PMR_REFLECT(CullingGroupDataCollectionAsset, SettingsAsset)
{
    PMR_FIELD(m_BoundingSphereDataIndexes);
}

PMR_REFLECT(BoundingSphereData)
{
    PMR_FIELD(assetPath);
    PMR_FIELD(state);
}

} // namespace Palomir
