#pragma once

#include "Base/Decimal.h"
#include "Base/Objects/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

/// A walkable node of the ground: a cell, its area and its height.
struct ASNodeInfo
{
    /// Declared for node properties; nothing here reads it.
    enum class TileProp : std::int32_t
    {
        None = 0,
        Edge = 1,
        ClientCannotMove = 2,
    };

    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t areaID = 0;
    float y = 0.0f; ///< The height.

    ASNodeInfo() = default;
    ASNodeInfo(std::int32_t x, float y, std::int32_t z, std::int32_t areaID) : x(x), z(z), areaID(areaID), y(y) {}
};

/// A cell coordinate.
struct PropList
{
    std::int32_t x = 0;
    std::int32_t z = 0;
};

/// The walkable nodes of a map, from which a height map can be filled.
class ASNodeInfoList : public virtual Object
{
public:
    static inline std::int32_t FileVersion = 1;

    /// The float as a decimal of 4 places: the nearest such value, an exact half going to the even digit. It is taken
    /// from the float's shortest text, so 0.00005f (whose binary value lies just above the half) still goes to 0.0000.
    /// Raises OverflowError beyond the decimal's range and FormatError for NaN or an infinity.
    static Decimal ConvertToDecimal(float value);

    /// These store nothing: the list is filled by the game code.
    void Write(const std::string& file);
    void WriteToJson(const std::string& fileName);
    void Read(const std::string& file);

    float unitLength = 1.0f;
    std::int32_t numCol = 0;
    std::int32_t numRow = 0;
    std::int32_t walkableNum = 0;
    std::vector<ASNodeInfo> nodeArray;
};

} // namespace Palomir
