/*
 * Looks up an entity's root nodes by name and relays pool events to its script. Each lookup ends
 * in `TryFindRoot`: `FindRoot` adds the fallback to it, and `HideRoot` acts on what `FindRoot`
 * gives.
 */
#include "Core/Runtime/GameEntity/PmrEntityBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Scripts/IPmrBehaviourScript.h"
#include "Engine/Scenes/SceneObject.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(PmrEntityBehaviour::Node)
{
    PMR_FIELD(nodeName);
    PMR_FIELD(node);
}

PMR_REFLECT(PmrEntityBehaviour, PmrBehaviourInternal)
{
    PMR_FIELD(m_Roots);
}

bool PmrEntityBehaviour::TryFindRoot(std::string_view name, Ref<Transform>& node) const
{
    const auto root = std::ranges::find(m_Roots, name, &Node::nodeName);
    const bool isFound = root != m_Roots.end();
    // The result tells whether the name is listed, not whether its node is set. An entry with an
    // empty node gives true, and `FindRoot` then passes on the empty reference.
    node = isFound ? root->node : nullptr;
    return isFound;
}

Ref<Transform> PmrEntityBehaviour::FindRoot(std::string_view name) const
{
    Ref<Transform> node;
    return TryFindRoot(name, node) ? node : transform();
}

void PmrEntityBehaviour::HideRoot(std::string_view name) const
{
    FindRoot(name)->sceneObject()->SetActive(false);
}

void PmrEntityBehaviour::OnDespawn()
{
    Relay(&IPmrBehaviourScript::OnDespawn);
}

void PmrEntityBehaviour::OnRespawn()
{
    Relay(&IPmrBehaviourScript::OnRespawn);
}

} // namespace Palomir
