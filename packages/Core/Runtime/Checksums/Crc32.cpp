/*
 * Computes a running CRC-32, single bytes through a table and spans through zlib. Both ways keep
 * the finished value in the same field, so their calls can be mixed, and reading the value does
 * not end the run.
 */
#include "Core/Runtime/Checksums/Crc32.h"

#include "Base/Errors.h"
#include "Core/Runtime/Checksums/ReflectedCrcTable.h"

#include <zlib.h>

namespace Palomir
{

constinit const std::array<std::uint32_t, 256> Crc32::CrcTable = MakeReflectedCrcTable<std::uint32_t>(0xEDB88320);

void Crc32::Update(int value)
{
    // The table step works on the raw value, so the inversion is taken off before it and put back
    // after.
    crc = ComputeCrc32(crc ^ CrcSeed, static_cast<std::uint8_t>(value)) ^ CrcSeed;
}

void Crc32::Update(ByteSpan buffer)
{
    // zlib takes a null pointer, which an empty span may have, as a request to start again.
    if (!buffer.empty())
    {
        crc = static_cast<std::uint32_t>(crc32_z(crc, buffer.data(), buffer.size()));
    }
}

void Crc32::Update(ByteSpan buffer, int offset, int count)
{
    if (count < 0)
    {
        throw RangeError("Count cannot be less than zero (count)");
    }
    // The sum is taken in 64 bits, since offset 2147483647 with count 1 would overflow an int and
    // could pass the check.
    if (offset < 0 || std::int64_t{offset} + count > std::ssize(buffer))
    {
        throw RangeError("The range lies outside the buffer (offset)");
    }
    Update(buffer.subspan(offset, count));
}

std::uint32_t Crc32::ComputeCrc32(std::uint32_t oldCrc, std::uint8_t value)
{
    return CrcTable[(oldCrc ^ value) & 0xFF] ^ (oldCrc >> 8);
}

} // namespace Palomir
