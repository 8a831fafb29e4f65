#include "SceneSystem/Runtime/TerrainSupport/ShadowReceiver.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport::SceneRender
{

PMR_REFLECT(ShadowReceiver, Behaviour, TerrainIgnoreTemplateGroup)
{
}

} // namespace Palomir::SceneSystem::TerrainSupport::SceneRender
