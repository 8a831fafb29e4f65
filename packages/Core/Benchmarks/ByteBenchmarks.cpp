/*
 * Compares the checksum with zlib's and the in-place XOR decoding with a plain memory copy, each
 * pair over one megabyte of the same bytes.
 */
#include "BenchmarkSupport/Compare.h"
#include "Core/Runtime/Checksums/Crc32.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"

#include <zlib.h>

#include <cstring>
#include <numeric>

namespace Palomir
{

namespace
{

Bytes OneMegabyte()
{
    Bytes bytes(1024 * 1024);
    // The byte counter wraps after 255, so the buffer repeats 0 to 255.
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
    return bytes;
}

void Checksum(benchmark::State& state)
{
    const Bytes bytes = OneMegabyte();
    for (auto _ : state)
    {
        // Starts afresh in each round, as the zlib call does with its initial 0.
        Crc32 check;
        check.Update(bytes);
        benchmark::DoNotOptimize(check);
    }
}

void ZlibChecksum(benchmark::State& state)
{
    const Bytes bytes = OneMegabyte();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(crc32_z(0, bytes.data(), bytes.size()));
    }
}

void Unscramble(benchmark::State& state)
{
    Bytes bytes = OneMegabyte();
    for (auto _ : state)
    {
        // Works in place, so each round decodes the result of the one before; the clobber below
        // keeps those writes from being optimized away.
        CryptoUtils::XORDecode(bytes, "some seed");
        benchmark::ClobberMemory();
    }
}

void Copy(benchmark::State& state)
{
    const Bytes bytes = OneMegabyte();
    Bytes copy(bytes.size());
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(std::memcpy(copy.data(), bytes.data(), bytes.size()));
        benchmark::ClobberMemory();
    }
}

PMR_COMPARE("Bytes/Crc32", Checksum, ZlibChecksum, {.maxRatio = 1.1});
PMR_COMPARE("Bytes/XORDecode", Unscramble, Copy, {.maxRatio = 3});

} // namespace

} // namespace Palomir
