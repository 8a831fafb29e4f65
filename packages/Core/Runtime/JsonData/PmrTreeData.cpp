/*
 * Describes the tree entries and their asset to reflection; `JsonTreeNode` in the header builds
 * trees from `parentIndex`.
 */
#include "Core/Runtime/JsonData/PmrTreeData.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrTreeJsonData, PmrJsonConfig)
{
    PMR_FIELD(parentIndex);
}

PMR_REFLECT(PmrTinyTreeJsonData, PmrTypeIdJsonData)
{
    PMR_FIELD(parentIndex);
}

PMR_REFLECT(PmrTreeJsonDataAsset, SettingsAsset)
{
    PMR_FIELD(jsonDataTreeList);
}

} // namespace Palomir
