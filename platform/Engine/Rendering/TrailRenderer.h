#pragma once

#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine
{

/// Draws a ribbon behind its moving object. It keeps the points the object passed, each dropped `time` seconds of
/// game time after it was laid; `Clear` forgets them all, as after a jump that should leave no streak.
class TrailRenderer : public Renderer
{
    PMR_DESCRIBED;

public:
    /// Forgets every point laid so far.
    void Clear();

    /// The points laid and not yet dropped, oldest first, in world space.
    const std::vector<Vector3>& points() const { return m_Points; }
    int positionCount() const { return static_cast<int>(m_Points.size()); }
    /// How many times it was cleared, for tests that follow a guard.
    int clearCount() const { return m_ClearCount; }

    float time = 5.0f;              ///< Seconds a point lasts.
    float minVertexDistance = 0.1f; ///< The object must move this far before another point is laid.
    float width = 1.0f;
    bool emitting = true; ///< Lays no new points when false; the old ones still fade.

protected:
    Bounds localBounds() const override;
    void OnLiveChanged(bool isLive) override;

private:
    friend struct TrailTicker;

    void Tick(float now);

    std::vector<Vector3> m_Points;
    std::vector<float> m_PointTimes;
    int m_ClearCount = 0;
};

} // namespace Engine
