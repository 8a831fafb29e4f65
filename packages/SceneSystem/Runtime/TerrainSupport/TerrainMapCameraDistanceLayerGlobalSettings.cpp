#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainMapCameraDistanceLayerGlobalSettings, Behaviour)
{
    PMR_FIELD(globalFarClipPlane);
}

namespace
{

Weak<TerrainMapCameraDistanceLayerGlobalSettings>& s_Singleton()
{
    return Immortal<Weak<TerrainMapCameraDistanceLayerGlobalSettings>, TerrainMapCameraDistanceLayerGlobalSettings>();
}

} // namespace

Ref<TerrainMapCameraDistanceLayerGlobalSettings> TerrainMapCameraDistanceLayerGlobalSettings::singleton()
{
    return s_Singleton().Lock();
}

void TerrainMapCameraDistanceLayerGlobalSettings::Awake()
{
    s_Singleton() = Weak(this);
}

void TerrainMapCameraDistanceLayerGlobalSettings::OnDestroy()
{
    s_Singleton() = nullptr;
}

} // namespace Palomir::SceneSystem::TerrainSupport
