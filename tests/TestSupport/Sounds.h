#pragma once

#include <string>

namespace TestSupport
{

inline constexpr float k_Mp3FrameSeconds = 0.024f;

/// The content of a silent MP3 file of that many frames.
inline std::string MakeSilentMp3(int frameCount)
{
    constexpr std::size_t k_FrameSize = 96;
    std::string frame = "\xFF\xFB\x14\xC0"; // MPEG 1 Layer III, 32 kbit/s, 48 kHz, mono.
    frame.resize(k_FrameSize);
    std::string file;
    for (int i = 0; i < frameCount; ++i)
    {
        file += frame;
    }
    return file;
}

} // namespace TestSupport
