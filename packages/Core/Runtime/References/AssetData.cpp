#include "Core/Runtime/References/AssetData.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(AssetData)
{
    PMR_FIELD(assetBundleName);
    PMR_FIELD(assetName);
    PMR_FIELD(soundGroupID);
    PMR_FIELD(priority);
    PMR_FIELD(downloadFromLogicPacked);
    PMR_FIELD(playWhenDownloaded);
}

} // namespace Palomir
