/*
 * Blends the local scale of listed nodes between two authored scales and can put back the scale
 * each had at creation. Entries without a node are skipped. `OnCreate` must run first, or `Reset`
 * writes the initial (1, 1, 1).
 */
#include "EffectSystem/Runtime/Motion/EM_DistanceScaleBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_DistanceScaleBehaviour::ScalableNode)
{
    PMR_FIELD(minScale);
    PMR_FIELD(maxScale);
    PMR_FIELD(node);
}

PMR_REFLECT(EM_DistanceScaleBehaviour, Behaviour)
{
    PMR_FIELD(m_ScalableNodes);
}

void EM_DistanceScaleBehaviour::OnCreate()
{
    for (ScalableNode& scalable : m_ScalableNodes)
    {
        if (scalable.node)
        {
            scalable.defaultScale = scalable.node->localScale();
        }
    }
}

void EM_DistanceScaleBehaviour::SetDistanceScale(float scale)
{
    // Clamping keeps the blend within the authored ends: 1.7 acts as 1; with x from 1 to 3, 0.25
    // gives 1.5.
    const float t = Maths::Clamp01(scale);
    for (const ScalableNode& scalable : m_ScalableNodes)
    {
        if (scalable.node)
        {
            scalable.node->setLocalScale(Vector3::Lerp(scalable.minScale, scalable.maxScale, t));
        }
    }
}

void EM_DistanceScaleBehaviour::Reset()
{
    for (const ScalableNode& scalable : m_ScalableNodes)
    {
        if (scalable.node)
        {
            scalable.node->setLocalScale(scalable.defaultScale);
        }
    }
}

} // namespace Palomir::EffectSystem
