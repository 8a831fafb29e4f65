#pragma once

#include "SceneSystem/Runtime/GridMap/PmrHeightMapUtils.h"
#include "TestSupport/FloatBits.h"

#include <fmt/format.h>

#include <string>

namespace Palomir
{

/// What a bilinear sampling answered, with the corners it left in the scratch records, as text whose floats are bits.
inline std::string SamplingAnswer(bool found, const HeightChunkMap& record)
{
    std::string text = fmt::format("{} {} {} {}", found, record.posX, record.posZ, Bits(record.height));
    for (const HeightChunkMap& corner : PmrHeightMapUtils::s_HeightArray)
    {
        text += fmt::format(" ({} {} {})", corner.posX, corner.posZ, Bits(corner.height));
    }
    return text;
}

} // namespace Palomir
