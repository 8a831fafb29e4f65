#include "Core/Runtime/References/PmrNamedSceneObject.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrNamedSceneObject)
{
    PMR_FIELD(name);
    PMR_FIELD(sceneObject);
}

bool PmrNamedSceneObject::CompareName(std::string_view objectName) const
{
    return sceneObject && (objectName.empty() || sceneObject->name() == objectName);
}

} // namespace Palomir
