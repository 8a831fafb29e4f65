#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraEffect.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCameraEffect, Behaviour)
{
}

} // namespace Palomir::SceneSystem::TerrainSupport
