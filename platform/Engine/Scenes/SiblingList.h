#pragma once

#include "Base/Objects/Ref.h"

#include <vector>

namespace Engine
{

class Transform;

namespace Detail
{

/// The children of a transform, or the roots of a scene, in order. Removing one takes constant time however many there
/// are, which pools rely on: it leaves a gap, and the gaps are closed when the order is next asked for.
class SiblingList
{
public:
    void Append(Transform& transform);
    void Remove(Transform& transform);
    void Replace(Transform& former, Transform& successor);
    void Move(Transform& transform, std::size_t index);
    std::size_t IndexOf(const Transform& transform) const;

    const std::vector<Ref<Transform>>& entries() const;
    std::size_t size() const { return m_Slots.size() - m_GapCount; }

private:
    void CloseGaps() const;

    mutable std::vector<Ref<Transform>> m_Slots;
    mutable std::size_t m_GapCount = 0;
};

} // namespace Detail

} // namespace Engine
