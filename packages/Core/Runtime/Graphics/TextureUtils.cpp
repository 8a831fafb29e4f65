/*
 * Turns the bytes of an ASTC file into an engine texture. The header gives the block format and
 * the image size, and the rest is measured against the size these need before a texture is made.
 */
#include "Core/Runtime/Graphics/TextureUtils.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <optional>

namespace Palomir
{

namespace
{

// Byte positions in the file: the block width is one byte at 4, the image's width and height take
// three bytes each at 7 and 10, and the blocks start at 16.
constexpr std::size_t k_HeaderSize = 16;
constexpr std::size_t k_BlockWidthOffset = 4;
constexpr std::size_t k_WidthOffset = 7;
constexpr std::size_t k_HeightOffset = 10;

// The lowest byte comes first: 0x00, 0x04, 0x00 gives 1024. The caller must make sure that three
// bytes follow the offset.
int Read24Bits(ByteSpan bytes, std::size_t offset)
{
    return bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16);
}

std::optional<TextureFormat> FormatOfBlockWidth(int blockWidth)
{
    switch (blockWidth)
    {
    case 4:
        return TextureFormat::ASTC_4x4;
    case 5:
        return TextureFormat::ASTC_5x5;
    case 6:
        return TextureFormat::ASTC_6x6;
    case 8:
        return TextureFormat::ASTC_8x8;
    case 10:
        return TextureFormat::ASTC_10x10;
    case 12:
        return TextureFormat::ASTC_12x12;
    default:
        return std::nullopt;
    }
}

} // namespace

bool TextureUtils::LoadASTC(std::string_view strID, ByteSpan textureData, Ref<Texture2D>& newTexture)
{
    // Cleared before the first check, so a throw or a false result leaves the caller without an
    // old texture.
    newTexture = nullptr;
    if (textureData.size() < k_HeaderSize)
    {
        throw RangeError(Format("The ASTC file '{0}' ends inside its header, at byte {1}", strID, textureData.size()));
    }
    const std::optional<TextureFormat> format = FormatOfBlockWidth(textureData[k_BlockWidthOffset]);
    const int width = Read24Bits(textureData, k_WidthOffset);
    const int height = Read24Bits(textureData, k_HeightOffset);
    const ByteSpan blocks = textureData.subspan(k_HeaderSize);
    // `format` is tested first, since the size computation at the end dereferences it. Surplus
    // bytes are accepted.
    if (!format || width == 0 || height == 0 || std::ssize(blocks) < Texture2D::GetDataSize(width, height, *format))
    {
        return false;
    }

    newTexture = New<Texture2D>(width, height, *format);
    newTexture->LoadRawData(blocks);
    newTexture->MakeUnreadable();
    newTexture->setName(Format("{0}_{1}x{2}_{3}", strID, width, height, *format));
    return true;
}

Ref<Texture2D> TextureUtils::editorEmpty32BitTexture()
{
    throw NotImplementedError("The empty 32-bit texture exists only in an editor");
}

} // namespace Palomir
