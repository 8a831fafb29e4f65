#pragma once

#include "Engine/Rendering/Texture.h"

#include <string_view>

namespace Palomir
{

/// Makes engine textures from files.
class TextureUtils
{
public:
    /// Reads an ASTC file into an unreadable texture named after `strID`, its size and its format. Gives false and no
    /// texture for an unknown block size, an empty image or too few blocks; raises `RangeError` for less than a header.
    static bool LoadASTC(std::string_view strID, ByteSpan textureData, Ref<Texture2D>& newTexture);

    /// Only an editor has one: raises `NotImplementedError`.
    static Ref<Texture2D> editorEmpty32BitTexture();
};

} // namespace Palomir
