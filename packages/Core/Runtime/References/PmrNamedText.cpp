#include "Core/Runtime/References/PmrNamedText.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/References/PmrNamedSceneObject.h"

namespace Palomir
{

PMR_REFLECT(PmrNamedText)
{
    PMR_FIELD(name);
    PMR_FIELD(text);
}

bool PmrNamedText::CompareName(std::string_view objectName) const
{
    return text && PmrNamedSceneObject{name, text->sceneObject()}.CompareName(objectName);
}

} // namespace Palomir
