#pragma once

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

/// A flat grid stored inside assets, row-major: element (x, y) at x + y × width. Coordinates outside the grid read as
/// the default value and are ignored by `Set`.
template <class T>
struct PmrSceneDataMapGeneric
{
    std::vector<T> data;
    std::int32_t width = 0;
    std::int32_t height = 0;

    std::int32_t Length() const { return static_cast<std::int32_t>(data.size()); }
    std::int32_t Index(std::int32_t x, std::int32_t y) const { return x + y * width; }

    void Set(std::int32_t x, std::int32_t y, T val)
    {
        if (Inside(x, y))
        {
            Set(Index(x, y), val);
        }
    }

    void Set(std::int32_t index, T val)
    {
        if (index >= 0 && index < Length())
        {
            data[static_cast<size_t>(index)] = val;
        }
    }

    T Get(std::int32_t x, std::int32_t y) const
    {
        return Inside(x, y) && Index(x, y) < Length() ? data[static_cast<size_t>(Index(x, y))] : T();
    }

    /// Raises RangeError for an index outside the array.
    T Get(std::int32_t index) const
    {
        if (index < 0 || index >= Length())
        {
            throw RangeError(Format("The index {0} lies outside the {1} elements of the map", index, Length()));
        }
        return data[static_cast<size_t>(index)];
    }

private:
    bool Inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

/// The byte form, which the ground-effect asset stores.
struct PmrSceneDataMap : PmrSceneDataMapGeneric<std::uint8_t>
{
};

} // namespace Palomir
