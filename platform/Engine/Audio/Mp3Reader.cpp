/*
 * Works out how long an MP3 plays by hopping from frame header to frame header and adding up
 * durations. SkipTag finds where the first frame should start, ReadFrame turns a four-byte header
 * into a byte count and a duration, and Read advances by that count until no whole frame follows.
 */
#include "Engine/Audio/Mp3Reader.h"

#include "Base/Errors.h"

#include <algorithm>
#include <optional>

namespace Engine
{

namespace
{

struct Frame
{
    std::size_t byteCount;
    double seconds;
};

/// What follows a leading ID3 tag and any zero padding.
ByteSpan SkipTag(ByteSpan file)
{
    constexpr std::size_t k_HeaderSize = 10;
    constexpr std::size_t k_SizeOffset = 6;
    if (file.size() >= k_HeaderSize && AsText(file).starts_with("ID3"))
    {
        // The size is stored in four bytes of seven bits: 0, 0, 1, 2 give 1 << 7 | 2 = 130, to
        // which the ten header bytes are added.
        std::size_t size = 0;
        for (const std::uint8_t sevenBits : file.subspan(k_SizeOffset, k_HeaderSize - k_SizeOffset))
        {
            size = size << 7 | (sevenBits & 0x7F);
        }
        file = file.subspan(std::min(file.size(), k_HeaderSize + size));
    }
    // With nothing but zeros left the search returns npos, which the minimum turns into an empty
    // span.
    return file.subspan(std::min(file.size(), AsText(file).find_first_not_of('\0')));
}

/// The Layer III frame that the bytes begin with, if they hold all of it.
std::optional<Frame> ReadFrame(ByteSpan bytes)
{
    // Indexed by the header's fields; 0 marks a reserved value. The versions are MPEG 2.5, reserved, 2 and 1.
    static constexpr int k_SampleRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    // Index 15 has no initialiser and is therefore 0, so ReadFrame rejects it as it does index 0.
    static constexpr int k_Mpeg1Kilobits[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int k_Mpeg2Kilobits[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr int k_Mpeg1 = 3;

    // The mask takes the last three sync bits and the layer, and leaves out the version and the
    // checksum bit.
    const bool hasSyncAndLayer = bytes.size() >= 4 && bytes[0] == 0xFF && (bytes[1] & 0xE6) == 0xE2;
    if (!hasSyncAndLayer)
    {
        return std::nullopt;
    }
    const int version = bytes[1] >> 3 & 3;
    const int sampleRate = k_SampleRates[version][bytes[2] >> 2 & 3];
    const int bitRate = (version == k_Mpeg1 ? k_Mpeg1Kilobits : k_Mpeg2Kilobits)[bytes[2] >> 4] * 1000;
    if (sampleRate == 0 || bitRate == 0)
    {
        return std::nullopt;
    }
    const int samples = version == k_Mpeg1 ? 1152 : 576;
    const int padding = bytes[2] >> 1 & 1;
    // At 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, plus one if padded;
    // dividing before multiplying would lose the fraction too early.
    const Frame frame{static_cast<std::size_t>(samples / 8 * bitRate / sampleRate + padding),
                      static_cast<double>(samples) / sampleRate};
    return frame.byteCount <= bytes.size() ? std::optional(frame) : std::nullopt;
}

} // namespace

Ref<AudioClip> Mp3Reader::Read(ByteSpan file)
{
    ByteSpan rest = SkipTag(file);
    double seconds = 0;
    while (const std::optional<Frame> frame = ReadFrame(rest))
    {
        seconds += frame->seconds;
        rest = rest.subspan(frame->byteCount);
    }
    if (seconds == 0)
    {
        throw FormatError("The data is no MP3 sound");
    }
    return New<AudioClip>(static_cast<float>(seconds));
}

} // namespace Engine
