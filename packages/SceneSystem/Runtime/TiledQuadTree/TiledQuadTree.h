#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Errors.h"
#include "Base/IO/BinaryReader.h"
#include "Base/IO/BinaryWriter.h"
#include "Base/Objects/Ref.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector2.h"

#include <bit>
#include <cstdint>

namespace Palomir::SceneSystem::Quadtree
{

/// A square of tiles, half-open on its maximum edges.
struct TileRect
{
    std::uint16_t xMin = 0;
    std::uint16_t xMax = 0;
    std::uint16_t yMin = 0;
    std::uint16_t yMax = 0;

    constexpr TileRect() = default;
    explicit constexpr TileRect(std::uint16_t size) : TileRect(0, 0, size) {}
    constexpr TileRect(std::uint16_t x, std::uint16_t y, std::uint16_t size)
        : xMin(x), xMax(static_cast<std::uint16_t>(x + size)), yMin(y), yMax(static_cast<std::uint16_t>(y + size))
    {
    }

    constexpr std::uint16_t x() const { return xMin; }
    constexpr void setX(std::uint16_t value) { xMin = value; }
    constexpr std::uint16_t y() const { return yMin; }
    constexpr void setY(std::uint16_t value) { yMin = value; }
    constexpr std::uint16_t size() const { return static_cast<std::uint16_t>(xMax - xMin); }
    constexpr Vector2 center() const
    {
        return {static_cast<float>(x()) + static_cast<float>(size()) / 2.0f,
                static_cast<float>(y()) + static_cast<float>(size()) / 2.0f};
    }
    constexpr bool Contains(Vector2 point) const
    {
        return static_cast<float>(xMin) <= point.x && point.x < static_cast<float>(xMax) &&
               static_cast<float>(yMin) <= point.y && point.y < static_cast<float>(yMax);
    }
};

/// A tile coordinate.
struct TilePoint
{
    std::uint16_t x = 0;
    std::uint16_t y = 0;

    constexpr TilePoint() = default;
    /// Truncated to 16 bits.
    constexpr TilePoint(std::int32_t x, std::int32_t y)
        : x(static_cast<std::uint16_t>(x)), y(static_cast<std::uint16_t>(y))
    {
    }
};

/// What the depth and count walks gather.
struct TileQuadInfo
{
    std::int32_t depth = 0;
    std::int32_t count = 0;
};

template <class T>
class TiledQuadTreeLeaf;

/// The codec of the tiled-tree stream, which the caller supplies.
template <class T>
class TiledQuadTreeBuilder : public virtual Object
{
public:
    /// The leaf (flag 0) or node to read a child into.
    virtual Ref<TiledQuadTreeLeaf<T>> CreateNode(std::uint8_t flag) = 0;
    virtual T ReadDataFrom(BinaryReader& reader) = 0;
    virtual void WriteDataTo(BinaryWriter& writer, TiledQuadTreeLeaf<T>& node, const T& data) = 0;
};

/// A cell of a tiled tree that holds one value and no children.
template <class T>
class TiledQuadTreeLeaf : public virtual Object
{
public:
    static constexpr std::uint8_t k_HasValue = 1;
    static constexpr int k_MaxStreamDepth = 64;

    virtual bool IsEmpty() const { return m_DataFlag == 0; }
    virtual std::int32_t Count() const { return 0; }
    virtual void GetCount(TileQuadInfo& info) const { ++info.count; }
    virtual std::int32_t GetDepth(TileQuadInfo& info, std::int32_t depth) const
    {
        info.depth = std::max(info.depth, depth);
        return info.depth;
    }
    /// Stores the value; the flag is left as it is.
    virtual void Insert(std::int32_t x, std::int32_t y, std::int32_t xOffset, std::int32_t yOffset, std::int32_t size,
                        const T& data)
    {
        m_DataValue = data;
    }
    virtual bool Query(std::int32_t x, std::int32_t y, std::int32_t xOffset, std::int32_t yOffset, std::int32_t size,
                       T& data) const
    {
        data = m_DataValue;
        return true;
    }
    virtual bool MergeTiledCells() { return true; }
    virtual void WriteToFile(BinaryWriter& writer, TiledQuadTreeBuilder<T>& codec)
    {
        codec.WriteDataTo(writer, *this, m_DataValue);
    }
    /// Reads the record; a record nested deeper than 64 raises FormatError.
    virtual void ReadFromFile(BinaryReader& reader, std::uint8_t writeFlag, TiledQuadTreeBuilder<T>& codec,
                              int depth = 0)
    {
        CheckDepth(reader, depth);
        SetData(codec.ReadDataFrom(reader));
    }
    virtual std::uint8_t GetWriteFlag() const { return 0; }

    bool HasData() const { return m_DataFlag != 0; }
    const T& GetData() const { return m_DataValue; }
    void SetData(const T& data)
    {
        m_DataValue = data;
        m_DataFlag |= k_HasValue;
    }
    void ClearData() { m_DataFlag &= static_cast<std::uint8_t>(~k_HasValue); }
    std::uint8_t dataFlag() const { return m_DataFlag; }

protected:
    static void CheckDepth(const BinaryReader& reader, int depth)
    {
        if (depth > k_MaxStreamDepth)
        {
            reader.Fail(Format("Tiled quadtree records nest deeper than {0}", k_MaxStreamDepth));
        }
    }

    T m_DataValue{};
    std::uint8_t m_DataFlag = 0;
};

/// A cell of a tiled tree with up to four quadrants. Insertion makes all four at every level of its path, down to
/// cells of size 1, which hold the values.
template <class T>
class TiledQuadTreeNode : public TiledQuadTreeLeaf<T>
{
    using Leaf = TiledQuadTreeLeaf<T>;

public:
    static constexpr std::uint8_t k_BottomLeft = 2;
    static constexpr std::uint8_t k_BottomRight = 4;
    static constexpr std::uint8_t k_TopLeft = 8;
    static constexpr std::uint8_t k_TopRight = 16;

    bool IsEmpty() const override { return Count() == 0 && this->m_DataFlag == 0; }

    std::int32_t Count() const override
    {
        std::int32_t count = 0;
        for (const Ref<Leaf>* child : children())
        {
            count += *child ? 1 : 0;
        }
        return count;
    }

    /// Inner nodes count once and leaves twice, as the stream's log line has always shown.
    void GetCount(TileQuadInfo& info) const override
    {
        for (const Ref<Leaf>* child : children())
        {
            if (*child)
            {
                ++info.count;
                (*child)->GetCount(info);
            }
        }
    }

    std::int32_t GetDepth(TileQuadInfo& info, std::int32_t depth) const override
    {
        info.depth = std::max(info.depth, depth);
        for (const Ref<Leaf>* child : children())
        {
            if (*child)
            {
                (*child)->GetDepth(info, depth + 1);
            }
        }
        return info.depth;
    }

    void Insert(std::int32_t x, std::int32_t y, std::int32_t xOffset, std::int32_t yOffset, std::int32_t size,
                const T& data) override
    {
        if (size == 1)
        {
            this->SetData(data);
            return;
        }
        this->m_DataFlag = 0;
        for (Ref<Leaf>* child : children())
        {
            if (!*child)
            {
                *child = New<TiledQuadTreeNode>();
            }
        }
        const std::int32_t half = size / 2;
        const bool left = x - xOffset < half;
        const bool bottom = y - yOffset < half;
        if (left && bottom)
        {
            this->m_DataFlag |= k_BottomLeft;
            m_BottomLeft->Insert(x, y, xOffset, yOffset, half, data);
        }
        else if (bottom)
        {
            this->m_DataFlag |= k_BottomRight;
            m_BottomRight->Insert(x, y, xOffset + half, yOffset, half, data);
        }
        else if (left)
        {
            this->m_DataFlag |= k_TopLeft;
            m_TopLeft->Insert(x, y, xOffset, yOffset + half, half, data);
        }
        else
        {
            this->m_DataFlag |= k_TopRight;
            m_TopRight->Insert(x, y, xOffset + half, yOffset + half, half, data);
        }
    }

    bool Query(std::int32_t x, std::int32_t y, std::int32_t xOffset, std::int32_t yOffset, std::int32_t size,
               T& data) const override
    {
        const std::int32_t half = size / 2;
        const bool left = x - xOffset < half;
        const bool bottom = y - yOffset < half;
        if (m_BottomLeft && left && bottom)
        {
            return m_BottomLeft->Query(x, y, xOffset, yOffset, half, data);
        }
        if (m_BottomRight && !left && bottom)
        {
            return m_BottomRight->Query(x, y, xOffset + half, yOffset, half, data);
        }
        if (m_TopLeft && left && !bottom)
        {
            return m_TopLeft->Query(x, y, xOffset, yOffset + half, half, data);
        }
        if (m_TopRight)
        {
            return m_TopRight->Query(x, y, xOffset + half, yOffset + half, half, data);
        }
        if ((this->m_DataFlag & Leaf::k_HasValue) != 0)
        {
            data = this->m_DataValue;
            return true;
        }
        data = T();
        return false;
    }

    /// The value, then each present child's write flag and record.
    void WriteToFile(BinaryWriter& writer, TiledQuadTreeBuilder<T>& codec) override
    {
        codec.WriteDataTo(writer, *this, this->m_DataValue);
        for (const Ref<Leaf>* child : children())
        {
            if (*child)
            {
                writer.Write<std::uint8_t>((*child)->GetWriteFlag());
                (*child)->WriteToFile(writer, codec);
            }
        }
    }

    void ReadFromFile(BinaryReader& reader, std::uint8_t writeFlag, TiledQuadTreeBuilder<T>& codec,
                      int depth = 0) override
    {
        Leaf::CheckDepth(reader, depth);
        this->SetData(codec.ReadDataFrom(reader));
        const auto slots = children();
        for (size_t quadrant = 0; quadrant < slots.size(); ++quadrant)
        {
            if ((writeFlag & (1U << quadrant)) == 0)
            {
                continue;
            }
            const auto flag = reader.Read<std::uint8_t>();
            Ref<Leaf> child = codec.CreateNode(flag);
            *slots[quadrant] = child;
            child->ReadFromFile(reader, flag, codec, depth + 1);
        }
    }

    /// Bit 1 bottom-left, 2 bottom-right, 4 top-left, 8 top-right present.
    std::uint8_t GetWriteFlag() const override
    {
        std::uint8_t flag = 0;
        const auto slots = children();
        for (size_t quadrant = 0; quadrant < slots.size(); ++quadrant)
        {
            if (*slots[quadrant])
            {
                flag |= static_cast<std::uint8_t>(1U << quadrant);
            }
        }
        return flag;
    }

    const Ref<Leaf>& bottomLeft() const { return m_BottomLeft; }
    const Ref<Leaf>& bottomRight() const { return m_BottomRight; }
    const Ref<Leaf>& topLeft() const { return m_TopLeft; }
    const Ref<Leaf>& topRight() const { return m_TopRight; }

private:
    std::array<Ref<Leaf>*, 4> children() { return {&m_BottomLeft, &m_BottomRight, &m_TopLeft, &m_TopRight}; }
    std::array<const Ref<Leaf>*, 4> children() const
    {
        return {&m_BottomLeft, &m_BottomRight, &m_TopLeft, &m_TopRight};
    }

    Ref<Leaf> m_BottomLeft;
    Ref<Leaf> m_BottomRight;
    Ref<Leaf> m_TopLeft;
    Ref<Leaf> m_TopRight;
};

/// A compact store for a power-of-two square of small tile values, each reached by descending quadrants from the root
/// to a cell of size 1. Sides above 32768 cannot be made, and points outside the square are refused.
template <class T>
class TiledQuadTree : public virtual Object
{
public:
    using GetTileDataDelegate = Func<bool(std::int32_t, std::int32_t, T&)>;

    static constexpr std::int32_t k_MaxSize = 32768;
    static constexpr float k_MaxCoordinate = 65535.0f;

    /// A shell without a root.
    TiledQuadTree() = default;
    explicit TiledQuadTree(const TileRect& rect) { Initialize(rect); }

    /// A side of the next power of two at or above the rectangle's, and a new empty root. Raises RangeError above
    /// 32768, a side that 16 bits cannot hold.
    void Initialize(const TileRect& rect)
    {
        const std::uint32_t size = std::bit_ceil(static_cast<std::uint32_t>(std::max<std::uint16_t>(rect.size(), 1)));
        if (size > k_MaxSize)
        {
            throw RangeError(Format("A tiled quadtree of {0} cells a side passes the limit of {1}", size, k_MaxSize));
        }
        _rect = TileRect(static_cast<std::uint16_t>(size));
        _root = New<TiledQuadTreeNode<T>>();
    }

    const Ref<TiledQuadTreeNode<T>>& root() const { return _root; }
    const TileRect& rect() const { return _rect; }
    std::int32_t size() const { return _rect.size(); }

    /// The root's children, 0 to 4.
    std::int32_t Count() const { return _root->Count(); }

    /// Raises RangeError for a point outside the tree.
    void Insert(const T& item, TilePoint pos)
    {
        if (pos.x >= size() || pos.y >= size())
        {
            throw RangeError(Format("The tile ({0}, {1}) lies outside the tree of {2}", pos.x, pos.y, size()));
        }
        _root->Insert(pos.x, pos.y, 0, 0, size(), item);
    }

    /// Raises RangeError outside 0 to 65535, or outside the tree.
    void Insert(const T& item, Vector2 v)
    {
        if (!(v.x >= 0.0f && v.x <= k_MaxCoordinate && v.y >= 0.0f && v.y <= k_MaxCoordinate))
        {
            throw RangeError(Format("The point {0} lies outside 0 to 65535", v.ToString()));
        }
        Insert(item, TilePoint(static_cast<std::int32_t>(v.x), static_cast<std::int32_t>(v.y)));
    }

    bool Query(Vector2 v, T& result) const
    {
        if (!(v.x >= 0.0f && v.x <= k_MaxCoordinate && v.y >= 0.0f && v.y <= k_MaxCoordinate))
        {
            result = T();
            return false;
        }
        return Query(static_cast<std::int32_t>(v.x), static_cast<std::int32_t>(v.y), result);
    }

    /// The default value and false outside the tree.
    bool Query(std::int32_t x, std::int32_t y, T& result) const
    {
        if (x < 0 || y < 0 || x >= size() || y >= size())
        {
            result = T();
            return false;
        }
        return _root->Query(x, y, 0, 0, size(), result);
    }

    /// The root counts as depth 1.
    std::int32_t GetDepth() const
    {
        TileQuadInfo info;
        return _root->GetDepth(info, 1);
    }

    std::int32_t GetNodeCount() const
    {
        TileQuadInfo info;
        _root->GetCount(info);
        return info.count;
    }

    /// Does nothing.
    void MergeTiledCells() {}
    /// Does nothing: the tree has no drawing of its own.
    void OnDrawGizmos(const Func<Color(T)>& colorFunc, float depthScale) {}

    /// A tree over a square of `size`, asking the source for every cell of 0 .. size - 1 on both axes, column by
    /// column, and logging its depth and node count.
    static Ref<TiledQuadTree> Create(std::int32_t size, const GetTileDataDelegate& getTileData)
    {
        if (size < 0 || size > k_MaxSize)
        {
            throw RangeError(Format("A tiled quadtree of {0} cells a side passes the limit of {1}", size, k_MaxSize));
        }
        const auto tree = New<TiledQuadTree>(TileRect(static_cast<std::uint16_t>(size)));
        for (std::int32_t i = 0; i < size; ++i)
        {
            for (std::int32_t j = 0; j < size; ++j)
            {
                T value{};
                if (getTileData(i, j, value))
                {
                    tree->Insert(value, TilePoint(i, j));
                }
            }
        }
        const std::int32_t depth = tree->GetDepth();
        const std::int32_t nodeCount = tree->GetNodeCount();
        const std::int32_t newNodeCount = tree->GetNodeCount();
        const std::int32_t newDepth = tree->GetDepth();
        EngineLog::Error("depth = " + ToText(depth) + " newDepth = " + ToText(newDepth) +
                         " oldnodeCount = " + ToText(nodeCount) + " nodeCount = " + ToText(newNodeCount));
        return tree;
    }

    /// Not implemented: raises NotImplementedError.
    static Ref<TiledQuadTree> UnitTest(std::int32_t size, const Func<T()>& generator)
    {
        throw NotImplementedError("TiledQuadTree.UnitTest");
    }

private:
    Ref<TiledQuadTreeNode<T>> _root;
    TileRect _rect;
};

} // namespace Palomir::SceneSystem::Quadtree
