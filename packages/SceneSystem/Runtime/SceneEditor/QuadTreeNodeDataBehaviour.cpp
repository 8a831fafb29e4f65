/*
 * Adds the item id to the fields that reflection knows from the sphere base.
 */
#include "SceneSystem/Runtime/SceneEditor/QuadTreeNodeDataBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::SceneEditor
{

PMR_REFLECT(QuadTreeNodeDataBehaviour, SEVisibleSphere)
{
    PMR_FIELD(dataID);
}

} // namespace Palomir::SceneSystem::SceneEditor
