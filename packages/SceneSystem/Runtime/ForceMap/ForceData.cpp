/*
 * Keeps pooled footprint records and turns them into instance matrices for drawing. Moving,
 * scaling or recycling a record marks its group dirty; the group's update then ages the trails,
 * decides whether a redraw is due and has each record write its own matrices. The group holds its
 * records strongly and a record points back weakly, so the two form no ownership cycle.
 */
#include "SceneSystem/Runtime/ForceMap/ForceData.h"

#include "Engine/Frame/Time.h"

#include <algorithm>
#include <limits>

namespace Terrain::ForceMap
{

void ForceData::UpdatePosition(Vector3 position)
{
    // A refused move leaves the centre alone, so slow drift adds up: steps of 0.04 pass on the
    // third, when 0.12 squared is 0.0144.
    if ((center - position).sqrMagnitude() < k_MinMoveSqr)
    {
        return;
    }
    if (m_TailLife > k_MinTailLife)
    {
        m_Tail.emplace_back(center, 1.0f);
    }
    center = position;
    if (ForceDataGroup* group = m_Owner.Get())
    {
        group->dirty = true;
    }
}

void ForceData::UpdateScale(float scale)
{
    m_Scale = scale;
    if (ForceDataGroup* group = m_Owner.Get())
    {
        group->dirty = true;
    }
}

void ForceData::UpdateTail()
{
    // This also guards the division below, since points are only added for a life above the
    // minimum.
    if (m_Tail.empty())
    {
        return;
    }
    // Every point loses the same weight, so each shrinks linearly to nothing over the trail's life.
    const float loss = Time::deltaTime() / m_TailLife;
    bool isAnyGone = false;
    for (Vector4& point : m_Tail)
    {
        // With a life of 2 seconds and a frame of 0.02, a point loses 0.01 a frame.
        point.w -= loss;
        isAnyGone |= point.w < 0.0f;
    }
    if (isAnyGone)
    {
        std::erase_if(m_Tail, [](const Vector4& point) { return point.w < 0.0f; });
    }
}

bool ForceData::Update()
{
    UpdateTail();
    return !m_Tail.empty();
}

void ForceData::Recycle()
{
    // The group is taken before the record forgets it, so that the record really goes back to its free stack.
    const Ref<ForceDataGroup> group = m_Owner.Lock();
    m_Owner = nullptr;
    center = Vector3::zero;
    m_Tail.clear();
    m_Scale = 1.0f;
    if (group)
    {
        group->RecycleForceData(Ref<ForceData>(this));
    }
}

void ForceData::OnCreate(ForceDataType forceDataType, float tailLife, ForceDataGroup& forceDataGroup)
{
    m_ForceDataType = forceDataType;
    m_TailLife = tailLife;
    m_Owner = &forceDataGroup;
}

int ForceData::FillMatrix4x4(std::span<Matrix4x4> matrix4X4, int tailCountPerForce, int index) const
{
    const int size = static_cast<int>(matrix4X4.size());
    if (index < 0 || index >= size)
    {
        return index;
    }
    matrix4X4[index++] = Matrix4x4_TS(center, m_Scale);
    // The last term stops at the end of the array: a share of 3 with 5 points but 2 free slots
    // writes 2. A cut drops the newest points, as the trail is read from its oldest.
    const int points = std::min({tailCountPerForce, static_cast<int>(m_Tail.size()), size - index});
    for (int i = 0; i < points; ++i)
    {
        const Vector4& point = m_Tail[i];
        matrix4X4[index++] = Matrix4x4_TS(Vector3(point.x, point.y, point.z), point.w);
    }
    return index;
}

Ref<ForceData> ForceDataGroup::GetForceData(ForceDataType forceDataType, float tailLife)
{
    Ref<ForceData> forceData;
    if (m_ForceDataPool.empty())
    {
        forceData = New<ForceData>();
    }
    else
    {
        forceData = std::move(m_ForceDataPool.back());
        m_ForceDataPool.pop_back();
    }
    // A pooled record needs only these values set, because recycling has already reset its centre,
    // scale and trail.
    forceData->OnCreate(forceDataType, tailLife, *this);
    m_ForceData.push_back(forceData);
    return forceData;
}

void ForceDataGroup::RecycleForceData(const Ref<ForceData>& forceData)
{
    const auto found = std::find(m_ForceData.begin(), m_ForceData.end(), forceData);
    if (found == m_ForceData.end())
    {
        return;
    }
    m_ForceData.erase(found);
    m_ForceDataPool.push_back(forceData);
    dirty = true;
}

int ForceDataGroup::Update(std::span<Matrix4x4> matrix4X4s)
{
    const bool wasDirty = dirty;
    dirty = false;

    m_RenderingForceData.clear();
    m_RenderingTailCount = 0;
    for (const Ref<ForceData>& forceData : m_ForceData)
    {
        ForceData& data = *forceData;
        data.Update();
        m_RenderingForceData.push_back(forceData);
        m_RenderingTailCount += data.tailCount();
    }
    const int count = static_cast<int>(m_RenderingForceData.size());
    // Ageing does not set the dirty flag, so any remaining trail point forces a redraw by itself.
    if (!wasDirty && m_RenderingTailCount == 0)
    {
        return 0;
    }
    if (count == 0)
    {
        return -1;
    }

    // The centres come first; the slots after them are shared out evenly among the trails. With as many records as
    // slots, or more, no trail is drawn and the records beyond the last slot are not drawn at all.
    const int slotsLeft = static_cast<int>(matrix4X4s.size()) - count;
    int tailCountPerForce = std::numeric_limits<int>::max();
    if (slotsLeft <= 0)
    {
        tailCountPerForce = 0;
    }
    else if (slotsLeft < m_RenderingTailCount)
    {
        // With 100 slots, 10 records and 200 points, 90 slots are left and each trail gets at most
        // 9. Rounding down keeps the total within the array.
        tailCountPerForce = slotsLeft / count;
    }
    int index = 0;
    for (const Ref<ForceData>& forceData : m_RenderingForceData)
    {
        // In the array each centre is followed directly by its own trail.
        index = (*forceData).FillMatrix4x4(matrix4X4s, tailCountPerForce, index);
    }
    return index;
}

} // namespace Terrain::ForceMap
