#include "SceneSystem/Runtime/TerrainSupport/ShadowReceiver.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport::SceneRender
{

PMR_REFLECT(ShadowReceiver, Behaviour)
{
}

} // namespace Palomir::SceneSystem::TerrainSupport::SceneRender
