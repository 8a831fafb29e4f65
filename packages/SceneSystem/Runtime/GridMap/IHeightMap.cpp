/*
 * Registers the height sample's three fields with the reflection system.
 */
#include "SceneSystem/Runtime/GridMap/IHeightMap.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(HeightChunkMap)
{
    PMR_FIELD(posX);
    PMR_FIELD(posZ);
    PMR_FIELD(height);
}

} // namespace Palomir
