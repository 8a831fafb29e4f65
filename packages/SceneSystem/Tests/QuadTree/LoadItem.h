#pragma once

#include "SceneSystem/Runtime/QuadTree/QuadTreeOnce.h"

namespace Palomir::SceneSystem::Quadtree
{

/// A reveal-once item with an id, like the load trigger's.
class LoadItem : public IHasRectOnce
{
public:
    explicit LoadItem(Engine::Rect rect = {}, std::uint32_t id = 0) : IHasRectOnce(rect), id(id) {}

    void ResetData() override { setIsFreezed(false); }
    bool IsSameData(const Ref<IHasRect>& other) const override
    {
        const auto item = other.As<LoadItem>();
        return item && item->id == id;
    }

    /// What its consumer does with it.
    void Freeze() { setIsFreezed(true); }
    void Thaw() { setIsFreezed(false); }

    std::uint32_t id;
};

/// The load trigger's item record: the id, x, y and size of a square.
template <class Node>
class LoadItemCodec : public IQuadTreeFileBuilder<LoadItem>
{
public:
    Ref<QuadTreeNode<LoadItem>> CreateQuadTreeNode() override { return New<Node>(); }

    Ref<LoadItem> ReadFrom(CompactByteBuffer& buffer) override
    {
        const std::uint32_t id = buffer.ReadUint();
        const float x = buffer.ReadFloat();
        const float y = buffer.ReadFloat();
        const float size = buffer.ReadFloat();
        return New<LoadItem>(Engine::Rect(x, y, size, size), id);
    }

    void WriteTo(CompactByteBuffer& buffer, QuadTreeNode<LoadItem>&, const Ref<LoadItem>& item) override
    {
        buffer.WriteUint(item->id);
        buffer.WriteFloat(item->Rectangle().x);
        buffer.WriteFloat(item->Rectangle().y);
        buffer.WriteFloat(item->Rectangle().width);
    }
};

} // namespace Palomir::SceneSystem::Quadtree
