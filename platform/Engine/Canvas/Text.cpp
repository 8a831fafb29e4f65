#include "Engine/Canvas/Text.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Text, MaskableGraphic)
{
    PMR_FIELD(text);
    PMR_FIELD(fontSize);
}

} // namespace Engine
