#pragma once

#include "Base/Collections/Lists.h"
#include "Base/Objects/Object.h"
#include "Engine/Maths/AnimationCurve.h"

#include <memory>

namespace Palomir
{

/// A pool of values that are read in order.
template <class T>
class PmrVirtualDataValue
{
public:
    std::vector<T> dataValue;

    void BeginRead() { m_Offset = 0; }

    /// Raises RangeError past the end, and so in a pool that was never loaded.
    const T& Read()
    {
        const T& value = At(dataValue, m_Offset);
        ++m_Offset;
        return value;
    }

    int GetOffset() const { return m_Offset; }
    /// Despite its name this is relative: it skips `count` values.
    void SetOffset(int count) { m_Offset += count; }

    int remaining() const { return CountOf(dataValue) - m_Offset; }

private:
    int m_Offset = 0;
};

/// A pool of arrays. An empty one stands for "none".
template <class T>
using PmrVirtualListDataValue = PmrVirtualDataValue<std::vector<T>>;

/// One curve of a file: decoded from the pools once, and from then on only skipped there.
class PmrVirtualAnimationCurveData
{
public:
    /// Null for "no curve".
    std::shared_ptr<const AnimationCurve> Read(PmrVirtualDataValue<int>& ints, PmrVirtualDataValue<float>& floats);

private:
    void Load(PmrVirtualDataValue<int>& ints, PmrVirtualDataValue<float>& floats);

    bool m_Loaded = false;
    int m_IntOffset = 0; ///< How many values the curve takes of each pool.
    int m_FloatOffset = 0;
    std::shared_ptr<const AnimationCurve> m_AnimationCurve;
};

/// The curves of a file, in the order in which they are read.
class PmrVirtualAnimationCurveValue
{
public:
    void BeginRead() { m_Index = 0; }
    std::shared_ptr<const AnimationCurve> Read(PmrVirtualDataValue<int>& ints, PmrVirtualDataValue<float>& floats);

private:
    std::vector<PmrVirtualAnimationCurveData> m_AnimationCurveData;
    size_t m_Index = 0;
};

} // namespace Palomir
