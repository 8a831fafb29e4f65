#include "Engine/Rendering/LODGroup.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(LOD)
{
    PMR_FIELD(screenRelativeTransitionHeight);
    PMR_FIELD(renderers);
}

PMR_REFLECT(LODGroup, Component)
{
    PMR_FIELD(lods);
}

} // namespace Engine
