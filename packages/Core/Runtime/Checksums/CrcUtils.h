#pragma once

#include "Core/Runtime/Checksums/Crc32.h"

#include <string_view>

namespace Palomir
{

/// The 32-bit check of a text. Main thread only.
class CrcUtils
{
public:
    static std::uint32_t GetCrc32(std::string_view input);

private:
    static Crc32 s_Crc32;
};

/// CRC-16/MODBUS with its two bytes exchanged, which is the order they travel in.
class Crc16Utils
{
public:
    static std::uint16_t GetCrc16(ByteSpan buf);
    /// Of the first `len` bytes. Raises `RangeError` when there are fewer.
    static std::uint16_t GetCrc16(ByteSpan buf, int len);
    /// Of the bytes from `index` up to the *position* `len`, which is not a count.
    static std::uint16_t GetCrc16(ByteSpan buf, int index, int len);
};

/// CRC-24/LTE-A.
class Crc24Utils
{
public:
    static constexpr int Polynomial = 0x1864CFB;

    static int Calculate(ByteSpan data);
};

} // namespace Palomir
