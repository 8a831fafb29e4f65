#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT_ENUM(PlaneReflectionMode, Off, Texture, Screen);

PMR_REFLECT(TerrainGlassPlane, Behaviour)
{
}

} // namespace Palomir::SceneSystem::TerrainSupport
