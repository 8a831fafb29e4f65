#pragma once

#include "Engine/Audio/AudioClip.h"

namespace Engine
{

/// Makes a clip of an MP3 file. It adds up the frames' lengths, and decodes nothing.
class Mp3Reader
{
public:
    /// The sound ends at the first bytes that are no whole frame. Raises `FormatError` when there is not even one.
    static Ref<AudioClip> Read(ByteSpan file);
};

} // namespace Engine
