#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Terrain::ForceMap
{

using namespace Engine;

class ForceDataGroup;

/// What presses on the grass. Kept on each record; the drawing treats both alike.
enum class ForceDataType : std::int32_t
{
    Footstep = 0,
    Force = 1,
};

/// One source's footprint: a centre and a trail of fading points behind it. Records are pooled by their group; a
/// record that has been recycled belongs to no group until the group hands it out again.
class ForceData final : public virtual Object
{
public:
    /// Moves the centre when it is 0.1 units or more from where it was, leaving the old centre on the trail when the
    /// trail life exceeds 0.1 seconds, and marks the group dirty.
    void UpdatePosition(Vector3 position);
    /// Keeps the footprint's uniform scale and marks the group dirty.
    void UpdateScale(float scale);
    /// Ages the trail by the frame's time; answers whether any points remain.
    bool Update();
    /// Back to a fresh record (no group, centre at the origin, scale 1, no trail), then into the free stack of the
    /// group it had. Nothing for a record that belongs to no group.
    void Recycle();
    void OnCreate(ForceDataType forceDataType, float tailLife, ForceDataGroup& forceDataGroup);

    /// Uniform scale `scale` on the diagonal and the translation `vector`.
    static constexpr Matrix4x4 Matrix4x4_TS(Vector3 vector, float scale)
    {
        return {.m00 = scale,
                .m10 = 0.0f,
                .m20 = 0.0f,
                .m30 = 0.0f,
                .m01 = 0.0f,
                .m11 = scale,
                .m21 = 0.0f,
                .m31 = 0.0f,
                .m02 = 0.0f,
                .m12 = 0.0f,
                .m22 = scale,
                .m32 = 0.0f,
                .m03 = vector.x,
                .m13 = vector.y,
                .m23 = vector.z,
                .m33 = 1.0f};
    }

    /// Writes the centre at `index`, then up to `tailCountPerForce` trail points, oldest first, each scaled by its
    /// weight; answers the slot after the last one written. The caller leaves room for them.
    int FillMatrix4x4(std::span<Matrix4x4> matrix4X4, int tailCountPerForce, int index) const;

    ForceDataType forceDataType() const { return m_ForceDataType; }
    /// The group that holds it; empty once recycled.
    Ref<ForceDataGroup> owner() const { return m_Owner.Lock(); }
    float scale() const { return m_Scale; }
    float tailLife() const { return m_TailLife; }
    int tailCount() const { return static_cast<int>(m_Tail.size()); }
    /// x, y and z of a point and its remaining weight in w, from 1 down to 0; oldest first.
    const std::vector<Vector4>& tail() const { return m_Tail; }

    Vector3 center; ///< Where the footprint stands now.

private:
    static constexpr float k_MinMoveSqr = 0.01f; ///< A smaller move leaves the centre where it is.
    static constexpr float k_MinTailLife = 0.1f; ///< Seconds; a shorter life leaves no trail.

    void UpdateTail();

    ForceDataType m_ForceDataType = ForceDataType::Footstep;
    Weak<ForceDataGroup> m_Owner;
    std::vector<Vector4> m_Tail;
    [[maybe_unused]] bool m_IsCenterDirty = false; ///< Kept for the game code; nothing reads it.
    float m_Scale = 1.0f;
    float m_TailLife = 1.0f; ///< Seconds a trail point lives.
};

/// The force records of one renderer: the active ones, a free stack, and the list drawn in the current frame.
class ForceDataGroup final : public virtual Object
{
public:
    /// A free record, or a new one, made active for that kind and trail life.
    Ref<ForceData> GetForceData(ForceDataType forceDataType, float tailLife);
    /// Takes the record off the active list and onto the free stack, and marks the group dirty. A record that is not
    /// active here is left alone, so that it cannot be handed out twice.
    void RecycleForceData(const Ref<ForceData>& forceData);

    /// Ages every trail and fills the frame's footprint matrices. Answers how many slots it wrote; 0 when nothing
    /// changed since the last call, and -1 when there is nothing left to draw. The centres come first in every case:
    /// trails are cut to fit, down to none, and beyond the array's length even centres have no slot.
    int Update(std::span<Matrix4x4> matrix4X4s);

    bool dirty = false;

    const std::vector<Ref<ForceData>>& forceData() const { return m_ForceData; }
    int freeCount() const { return static_cast<int>(m_ForceDataPool.size()); }
    const std::vector<Ref<ForceData>>& renderingForceData() const { return m_RenderingForceData; }
    int renderingTailCount() const { return m_RenderingTailCount; }

private:
    std::vector<Ref<ForceData>> m_ForceData;
    std::vector<Ref<ForceData>> m_ForceDataPool;
    std::vector<Ref<ForceData>> m_RenderingForceData;
    std::int32_t m_RenderingTailCount = 0;
};

} // namespace Terrain::ForceMap
