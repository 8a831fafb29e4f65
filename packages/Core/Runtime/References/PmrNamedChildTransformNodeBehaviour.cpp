#include "Core/Runtime/References/PmrNamedChildTransformNodeBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(PmrNamedEngineTransformNode)
{
    PMR_FIELD(name);
    PMR_FIELD(tag);
    PMR_FIELD(id);
    PMR_FIELD(type);
    PMR_FIELD(transform);
}

PMR_REFLECT(PmrNamedChildTransformNodeBehaviour, Behaviour)
{
    PMR_FIELD(m_NamedTransformNodes);
    PMR_FIELD(cameraDistance);
}

void PmrNamedEngineTransformNode::ToggleActive() const
{
    const Ref<SceneObject> object = transform->sceneObject();
    object->SetActive(!object->activeSelf());
}

const PmrNamedEngineTransformNode* PmrNamedChildTransformNodeBehaviour::FindByTag(std::string_view tag) const
{
    const auto found = std::ranges::find(m_NamedTransformNodes, tag, &PmrNamedEngineTransformNode::tag);
    return found != m_NamedTransformNodes.end() ? &*found : nullptr;
}

void PmrNamedChildTransformNodeBehaviour::SetAllActive(bool active)
{
    for (const PmrNamedEngineTransformNode& node : m_NamedTransformNodes)
    {
        node.transform->sceneObject()->SetActive(active);
    }
}

} // namespace Palomir
