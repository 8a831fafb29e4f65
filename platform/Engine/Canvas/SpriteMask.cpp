#include "Engine/Canvas/SpriteMask.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(SpriteMask, Behaviour)
{
    PMR_FIELD(sprite);
    PMR_FIELD(alphaCutoff);
}

} // namespace Engine
