#pragma once

#include "EffectSystem/Runtime/Movement/EffectMoveBase.h"
#include "Engine/Rendering/LineRenderer.h"

namespace Palomir::EffectSystem
{

/// How the points between a line's ends move.
enum class WaveType : std::int32_t
{
    None = 0,   ///< They stay where they are.
    Random = 1, ///< They jitter anew every frame.
    Sin = 2,    ///< They follow a sine wave that runs along the line.
};

/// Draws a line between two transforms, late in every frame, optionally waving. Below `m_minDistance` the line is
/// hidden until its ends are far enough apart again. A line renderer without points draws nothing.
class EffectLineRender : public EffectMoveBase
{
    PMR_DESCRIBED;

public:
    /// The effect's asset has loaded: the component starts drawing.
    void OnAssetLoadFinishAction(const Ref<EngineObject>& object);
    /// Places the line's points for this frame.
    void SetupPositions();

    Ref<LineRenderer> m_LineRenderer;
    Ref<Transform> m_srcTransform;
    Ref<Transform> m_dstTransform;
    float m_TimeSpeed = 1.0f;                  ///< How fast the sine wave's phase runs.
    Vector3 m_WaveScale{1.0f, 1.0f, 1.0f};     ///< Half waves along the line, per axis.
    Vector3 m_WaveAmplitude{1.0f, 1.0f, 1.0f}; ///< Wave or jitter size, per axis.
    WaveType m_WaveType = WaveType::None;
    float m_minDistance = 1.0f; ///< Shorter lines are hidden.

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    float m_timePassed = 0.0f; ///< The sine wave's phase.
    bool m_isVisible = true;
    Vector3 m_srcPosition;
    Vector3 m_dstPosition;
    Vector3 m_dir;
};

} // namespace Palomir::EffectSystem
