/*
 * Records where a moving object has been, as points paired with the times they were laid. Going
 * live puts a trail on the list of one process-wide ticker, and ceasing to be live takes it off;
 * the ticker drops old points before it lays a new one. Points and times sit in parallel vectors,
 * so a change to one must be matched in the other.
 */
#include "Engine/Rendering/TrailRenderer.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine
{

PMR_REFLECT(TrailRenderer, Renderer)
{
    PMR_FIELD(time);
    PMR_FIELD(minVertexDistance);
    PMR_FIELD(width);
    PMR_FIELD(emitting);
}

/// Lays and drops the points of the live trails after the frame's late update, when objects have moved.
struct TrailTicker
{
    TrailTicker()
    {
        FrameLoop::On(FrameStage::AfterLateUpdate) += [this] { Tick(); };
    }

    void Tick()
    {
        const float now = Time::time();
        for (std::size_t index = 0; index < trails.size(); ++index)
        {
            // Lock gives a strong reference that keeps the trail alive through its tick. Dead
            // entries are skipped here and swept out after the loop.
            if (const Ref<TrailRenderer> trail = trails[index].Lock())
            {
                trail->Tick(now);
            }
        }
        std::erase_if(trails, [](const Weak<TrailRenderer>& trail) { return !trail.Lock(); });
    }

    std::vector<Weak<TrailRenderer>> trails;
};

void TrailRenderer::Clear()
{
    m_Points.clear();
    m_PointTimes.clear();
    ++m_ClearCount;
}

Bounds TrailRenderer::localBounds() const
{
    Bounds box = BoundsOfPoints(m_Points);
    box.Expand(width);
    return box;
}

void TrailRenderer::OnLiveChanged(bool isLive)
{
    Renderer::OnLiveChanged(isLive);
    std::vector<Weak<TrailRenderer>>& trails = Immortal<TrailTicker>().trails;
    if (isLive)
    {
        trails.emplace_back(this);
    }
    else
    {
        std::erase_if(trails, [this](const Weak<TrailRenderer>& trail) {
            const Ref<TrailRenderer> held = trail.Lock();
            return !held || held.Get() == this;
        });
    }
}

void TrailRenderer::Tick(float now)
{
    std::size_t expired = 0;
    // Points are laid in tick order, so counting stops at the first one young enough. With time at
    // 5 and now at 12, of points laid at 6 and 7 only the first goes: 12 - 7 is not above 5.
    while (expired < m_PointTimes.size() && now - m_PointTimes[expired] > time)
    {
        ++expired;
    }
    m_Points.erase(m_Points.begin(), m_Points.begin() + static_cast<std::ptrdiff_t>(expired));
    m_PointTimes.erase(m_PointTimes.begin(), m_PointTimes.begin() + static_cast<std::ptrdiff_t>(expired));
    if (!emitting)
    {
        return;
    }
    const Vector3 position = transform()->position();
    // An empty trail takes a point at once, which also keeps back() off an empty vector.
    if (m_Points.empty() || (m_Points.back() - position).magnitude() >= minVertexDistance)
    {
        m_Points.push_back(position);
        m_PointTimes.push_back(now);
    }
}

} // namespace Engine
