#pragma once

#include "Engine/Rendering/Texture.h"

namespace Engine
{

/// Turns the bytes of a PNG or JPEG file into a texture.
class ImageDecoder
{
public:
    /// Larger images are refused before any memory is taken for them.
    static constexpr std::int64_t k_MaxPixels = std::int64_t{8192} * 8192;

    /// An RGBA32 texture, the top row first. Raises `FormatError` for another format and for a damaged file.
    static Ref<Texture2D> Decode(ByteSpan file);
};

} // namespace Engine
