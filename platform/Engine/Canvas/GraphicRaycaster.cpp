/*
 * Describes the raycaster's one setting for reflection; picking happens elsewhere.
 */
#include "Engine/Canvas/GraphicRaycaster.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(GraphicRaycaster, Behaviour)
{
    PMR_FIELD(ignoreReversedGraphics);
}

} // namespace Engine
