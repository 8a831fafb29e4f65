#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainEnvironmentV2, Behaviour)
{
}

namespace
{

Weak<TerrainEnvironmentV2>& s_Instance()
{
    return Immortal<Weak<TerrainEnvironmentV2>, TerrainEnvironmentV2>();
}

} // namespace

Ref<TerrainEnvironmentV2> TerrainEnvironmentV2::instance()
{
    return s_Instance().Lock();
}

void TerrainEnvironmentV2::Awake()
{
    s_Instance() = Weak(this);
}

void TerrainEnvironmentV2::OnDestroy()
{
    s_Instance() = nullptr;
}

} // namespace Palomir::SceneSystem::TerrainSupport
