#include "Core/Runtime/Archives/PmrZipLibUtils.h"

#include "Base/Callbacks/FunctionRef.h"
#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Base/Numbers.h"
#include "Base/Text/Format.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace Palomir
{

namespace
{

constexpr size_t WORKING_BUFFER_SIZE = 4096;
using Block = std::array<std::uint8_t, WORKING_BUFFER_SIZE>;

/// zlib is told the container through the window size.
int WindowBitsOf(int zipType)
{
    constexpr int k_GzipWrapper = 16;
    return zipType == PmrZipLibUtils::k_Gzip ? MAX_WBITS + k_GzipWrapper : -MAX_WBITS;
}

/// Moves bytes from a source, through zlib, to a target.
struct Pump
{
    Stream& source;
    Stream& target;
    z_stream state{};
    Block input{};
    std::int64_t maxOutput = std::numeric_limits<std::int64_t>::max();
    std::int64_t output = 0;

    /// Reads on when the input is used up; false at the end of the source.
    bool HasInput()
    {
        if (state.avail_in == 0)
        {
            state.avail_in = static_cast<uInt>(source.Read(input));
            state.next_in = input.data();
        }
        return state.avail_in > 0;
    }

    /// Passes over zero bytes; false when nothing else follows them.
    bool HasInputAfterZeros()
    {
        while (HasInput() && *state.next_in == 0)
        {
            ++state.next_in;
            --state.avail_in;
        }
        return state.avail_in > 0;
    }

    /// Runs `deflate` or `inflate` until one compressed stream is complete.
    void RunToEnd(int (*step)(z_stream*, int), int flushAtEnd)
    {
        Block block;
        for (int status = Z_OK; status != Z_STREAM_END;)
        {
            state.next_out = block.data();
            state.avail_out = block.size();
            status = step(&state, HasInput() ? Z_NO_FLUSH : flushAtEnd);
            if (status != Z_OK && status != Z_STREAM_END)
            {
                throw FormatError(Format("Bad compressed data: {0}", state.msg != nullptr ? state.msg : "cut short"));
            }
            Emit(ByteSpan(block).first(block.size() - state.avail_out));
        }
    }

    void Emit(ByteSpan bytes)
    {
        output += std::ssize(bytes);
        if (output > maxOutput)
        {
            throw FormatError(Format("Bad compressed data: it expands to more than {0} times its size.",
                                     PmrZipLibUtils::maxExpansion));
        }
        target.Write(bytes);
    }
};

/// The most that a compressed source of this length may yield.
std::int64_t MaxOutputFor(std::int64_t sourceLength)
{
    constexpr std::int64_t k_Largest = std::numeric_limits<std::int64_t>::max();
    const std::int64_t expansion = std::max<std::int64_t>(PmrZipLibUtils::maxExpansion, 1);
    const std::int64_t length = std::max<std::int64_t>(sourceLength, 1);
    return length > k_Largest / expansion ? k_Largest : length * expansion;
}

using StateGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

void Deflate(Pump& pump, int zipType, int level)
{
    constexpr int k_MemoryLevel = 8;
    if (deflateInit2(&pump.state, level, Z_DEFLATED, WindowBitsOf(zipType), k_MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    {
        throw ArgumentError(Format("Cannot compress at level {0}.", level));
    }
    const StateGuard guard(&pump.state, &deflateEnd);
    pump.RunToEnd(&deflate, Z_FINISH);
}

void Inflate(Pump& pump, int zipType)
{
    pump.maxOutput = MaxOutputFor(pump.source.length());
    if (inflateInit2(&pump.state, WindowBitsOf(zipType)) != Z_OK)
    {
        throw std::bad_alloc();
    }
    const StateGuard guard(&pump.state, &inflateEnd);
    pump.RunToEnd(&inflate, Z_NO_FLUSH);
    // A gzip file may be several members, one after the other. No member begins with a zero byte, and a file padded
    // with zeros after its last member reads as the system's tool reads it.
    while (zipType == PmrZipLibUtils::k_Gzip && pump.HasInputAfterZeros())
    {
        inflateReset(&pump.state);
        pump.RunToEnd(&inflate, Z_NO_FLUSH);
    }
}

/// Answers the target's length.
int ConvertFile(const std::string& sourceFile, const std::string& targetFile, FunctionRef<void(Pump&)> convert)
{
    FileStream source(sourceFile);
    AtomicFile target(targetFile);
    Pump pump{source, target};
    convert(pump);
    const int length = Narrow<int>(target.length());
    target.Commit();
    return length;
}

} // namespace

void PmrZipLibUtils::Compress(const std::string& sourceFile, const std::string& targetFile, int zipType,
                              int compressLevel, const Action<int>& onFinish)
{
    onFinish(ConvertFile(sourceFile, targetFile, [&](Pump& pump) { Deflate(pump, zipType, compressLevel); }));
}

void PmrZipLibUtils::Decompress(const std::string& sourceFile, const std::string& targetFile, int zipType,
                                const Action<int>& onFinish)
{
    onFinish(ConvertFile(sourceFile, targetFile, [&](Pump& pump) { Inflate(pump, zipType); }));
}

} // namespace Palomir
