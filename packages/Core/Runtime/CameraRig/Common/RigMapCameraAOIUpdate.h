#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Tells the game code where the area of interest lies ahead of the main player: at the first check, and then at each
/// check that finds the view turned far enough from the last report. It rests while there is no main player.
class RigMapCameraAOIUpdate : public Behaviour
{
    PMR_DESCRIBED;

public:
    enum class FloatToIntMode
    {
        None = 0,
        RoundToInt = 1, ///< Halves go to the even neighbour.
    };

    /// A negative interval switches the checks off, and restarts them as `restart` does.
    void Setup(float interval, float offsetDistance, float radius, float dotValue, bool restart);

    /// The next check, a whole interval from now, reports whatever it finds.
    void Restart();

    /// Receives the x, y and z of the offset from the player to the area's centre, then -1 three times.
    Action<float, float, float, float, float, float> onAOIChangeFunc;

protected:
    void Update() override;

private:
    void Check();

    Ref<Transform> m_ForwardSource;
    float m_OffsetDistance = 30.0f;
    float m_Interval = 0.1f;  ///< Seconds between checks.
    float m_DotValue = 0.95f; ///< The cosine of the turn that is reported.
    float m_AOIRadius = 66.0f;
    bool m_AOIRadiusTestDrawGizmo = false; ///< This and the radii are kept for editor tools.
    float m_AOIRadiusTest = 66.0f;
    FloatToIntMode m_FloatToIntMode = FloatToIntMode::None;

    bool m_FirstTime = true;
    float m_TimePassed = 0.0f;
    Vector3 m_Forward = Vector3::forward;
    Vector3 m_Offset;
};

} // namespace Palomir
