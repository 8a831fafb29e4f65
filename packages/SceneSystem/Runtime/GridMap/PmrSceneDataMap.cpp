/*
 * Lists the fields of the byte grid for reflection.
 */
#include "SceneSystem/Runtime/GridMap/PmrSceneDataMap.h"

namespace Palomir
{

PMR_REFLECT(PmrSceneDataMap)
{
    PMR_FIELD(data);
    PMR_FIELD(width);
    PMR_FIELD(height);
}

} // namespace Palomir
