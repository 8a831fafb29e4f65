/*
 * Settles which transform a component places when it wakes, and moves that transform under its new
 * parent in the reparenting variant.
 */
#include "Core/Runtime/Common/TransformTargetBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Transform.h"

namespace Palomir
{

PMR_REFLECT(TransformTargetBehaviour, Behaviour)
{
    PMR_FIELD(m_Target);
}

PMR_REFLECT(TransformReparent, TransformTargetBehaviour)
{
    PMR_FIELD(m_Parent);
    PMR_FIELD(worldPositionStays);
}

PMR_REFLECT(PmrTransformToolBehaviour, Behaviour)
{
}

void TransformTargetBehaviour::Awake()
{
    if (!m_Target)
    {
        m_Target = transform();
    }
}

void TransformReparent::Awake()
{
    // The base goes first, because it fills in an empty target that the next line dereferences.
    TransformTargetBehaviour::Awake();
    target()->SetParent(m_Parent, worldPositionStays);
}

} // namespace Palomir
