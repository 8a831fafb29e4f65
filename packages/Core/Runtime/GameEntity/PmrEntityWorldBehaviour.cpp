#include "Core/Runtime/GameEntity/PmrEntityWorldBehaviour.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrEntityWorldBehaviour, Behaviour)
{
}

bool PmrEntityWorldBehaviour::TryGetWorld(std::string_view name, Ref<PmrEntityWorldBehaviour>& world)
{
    world = s_Worlds().GetOrDefault(name);
    return world != nullptr;
}

Ref<PmrEntityWorldBehaviour> PmrEntityWorldBehaviour::GetWorld(std::string_view name)
{
    return s_Worlds().At(name);
}

void PmrEntityWorldBehaviour::Awake()
{
    s_Worlds().Add(name(), this);
}

void PmrEntityWorldBehaviour::OnDestroy()
{
    // By value: the object may have been renamed, or the name may be another world's.
    erase_if(s_Worlds(), [this](const auto& entry) { return entry.second == this; });
}

PmrEntityWorldBehaviour::Worlds& PmrEntityWorldBehaviour::s_Worlds()
{
    return Immortal<Worlds>();
}

} // namespace Palomir
