/*
 * Registers the fields of the four reference types with reflection, where a derived type names its
 * base and lists just the field that it adds itself.
 */
#include "AssetPackageSupport/Runtime/References/PmrAssetPathReference.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrAssetPathReference)
{
    PMR_FIELD(assetPath);
    PMR_FIELD(mustWaitForFinish);
}

PMR_REFLECT(PmrSceneObjectReference, PmrAssetPathReference)
{
    PMR_FIELD(parentNodeName);
}

PMR_REFLECT(PmrPackageAssetPathReference, PmrAssetPathReference)
{
    PMR_FIELD(packageName);
}

PMR_REFLECT(PmrSceneObjectPackageReference, PmrSceneObjectReference)
{
    PMR_FIELD(packageName);
}

} // namespace Palomir
