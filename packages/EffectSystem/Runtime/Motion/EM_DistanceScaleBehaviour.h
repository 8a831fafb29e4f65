#pragma once

#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir::EffectSystem
{

/// Scales chosen nodes of an effect template by the effect's distance scale, between an authored smallest and largest
/// scale. The template's effect component drives it; it does nothing by itself.
class EM_DistanceScaleBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    struct ScalableNode
    {
        Vector3 minScale{1.0f, 1.0f, 1.0f};
        Vector3 maxScale{1.0f, 1.0f, 1.0f};
        Ref<Transform> node;
        Vector3 defaultScale{1.0f, 1.0f, 1.0f}; ///< Captured by `OnCreate`.
    };

    /// Captures each node's local scale as its default.
    void OnCreate();
    /// Each node's local scale becomes lerp(min, max, scale clamped to 0..1).
    void SetDistanceScale(float scale);
    /// Restores the defaults.
    void Reset();

    const std::vector<ScalableNode>& scalableNodes() const { return m_ScalableNodes; }

private:
    std::vector<ScalableNode> m_ScalableNodes;
};

} // namespace Palomir::EffectSystem
