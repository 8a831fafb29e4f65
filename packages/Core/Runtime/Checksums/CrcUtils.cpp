/*
 * Computes three checksums: CRC-32 of a text through one shared running object, the Modbus CRC-16
 * through two byte tables, and a CRC-24 bit by bit.
 */
#include "Core/Runtime/Checksums/CrcUtils.h"

#include "Base/Collections/Lists.h"
#include "Base/Numbers.h"
#include "Core/Runtime/Checksums/ReflectedCrcTable.h"

namespace Palomir
{

namespace
{

/// One byte of each entry of the Modbus table.
constexpr std::array<std::uint8_t, 256> ModbusTableBytes(int shift)
{
    std::array<std::uint8_t, 256> bytes{};
    std::ranges::transform(MakeReflectedCrcTable<std::uint16_t>(0xA001), bytes.begin(),
                           [shift](std::uint16_t entry) { return static_cast<std::uint8_t>(entry >> shift); });
    return bytes;
}

// Shift 0 picks the low byte of each entry and shift 8 the high byte.
constexpr auto auchCRCHi = ModbusTableBytes(0);
constexpr auto auchCRCLo = ModbusTableBytes(8);

} // namespace

constinit Crc32 CrcUtils::s_Crc32;

std::uint32_t CrcUtils::GetCrc32(std::string_view input)
{
    // The object still holds the previous call's result, which would otherwise run on into this
    // one.
    s_Crc32.Reset();
    s_Crc32.Update(AsBytes(input));
    return s_Crc32.Value();
}

std::uint16_t Crc16Utils::GetCrc16(ByteSpan buf)
{
    return GetCrc16(buf, Narrow<int>(buf.size()));
}

std::uint16_t Crc16Utils::GetCrc16(ByteSpan buf, int len)
{
    return GetCrc16(buf, 0, len);
}

std::uint16_t Crc16Utils::GetCrc16(ByteSpan buf, int index, int len)
{
    std::uint8_t high = 0xFF;
    std::uint8_t low = 0xFF;
    // Here len is the end position, not a count: index 2 with len 5 covers bytes 2 to 4. An empty
    // range gives 0xFFFF.
    for (; index < len; ++index)
    {
        const std::uint8_t entry = high ^ At(buf, index);
        high = low ^ auchCRCHi[entry];
        low = auchCRCLo[entry];
    }
    // The Modbus low byte ends up on top, so the text 123456789, whose usual check is 0x4B37,
    // gives 0x374B.
    return static_cast<std::uint16_t>(high << 8 | low);
}

int Crc24Utils::Calculate(ByteSpan data)
{
    constexpr int k_CarryBit = 1 << 24;
    int value = 0;
    for (const std::uint8_t byte : data)
    {
        // The byte enters at the top of the 24 bits and is worked off highest bit first. As the
        // value starts at 0, leading zero bytes do not change the result, and empty data gives 0.
        value ^= byte << 16;
        for (int bit = 0; bit < 8; ++bit)
        {
            value <<= 1;
            // The bit just shifted out of the 24 now stands at position 24, and decides whether
            // the polynomial is folded in.
            if ((value & k_CarryBit) != 0)
            {
                value ^= Polynomial;
            }
        }
    }
    return value;
}

} // namespace Palomir
