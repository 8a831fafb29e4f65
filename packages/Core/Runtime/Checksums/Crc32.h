#pragma once

#include "Base/IO/Bytes.h"
#include "Base/Objects/Object.h"

#include <array>
#include <cstdint>

namespace Palomir
{

/// A running CRC-32/ISO-HDLC. It is a plain value, so each thread can have its own.
class Crc32 final
{
public:
    /// The finished check of all bytes folded in since the last reset.
    std::uint32_t Value() const { return crc; }
    void setValue(std::uint32_t value) { crc = value; }

    void Reset() { crc = 0; }

    /// Folds the low 8 bits in.
    void Update(int value);
    void Update(ByteSpan buffer);
    /// Raises `RangeError` unless the range lies inside the buffer.
    void Update(ByteSpan buffer, int offset, int count);

    /// One raw table step, without the inversions.
    static std::uint32_t ComputeCrc32(std::uint32_t oldCrc, std::uint8_t value);

private:
    static constexpr std::uint32_t CrcSeed = 0xFFFFFFFF;
    static const std::array<std::uint32_t, 256> CrcTable;

    std::uint32_t crc = 0;
};

} // namespace Palomir
