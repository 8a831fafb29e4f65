#include "Engine/Rendering/ImageDecoder.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <stb_image.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace Engine
{

namespace
{

/// Keeps outside bytes away from the library's many other decoders.
bool IsPngOrJpeg(ByteSpan file)
{
    return AsText(file).starts_with("\x89PNG\r\n\x1A\n") || AsText(file).starts_with("\xFF\xD8\xFF");
}

/// Whether every chunk of a PNG file, up to its end chunk, lies whole within the file. The library makes room for a
/// chunk's data by the length the chunk claims before it reads the data, so a cut chunk claiming a gigabyte would have
/// it allocate that much for a file of a few bytes.
bool AreChunksWhole(ByteSpan file)
{
    constexpr std::size_t k_SignatureSize = 8;
    constexpr std::size_t k_ChunkFrame = 12; // Length, type and check.
    std::size_t at = k_SignatureSize;
    while (file.size() - at >= k_ChunkFrame)
    {
        const std::uint32_t length = (std::uint32_t{file[at]} << 24) | (std::uint32_t{file[at + 1]} << 16) |
                                     (std::uint32_t{file[at + 2]} << 8) | std::uint32_t{file[at + 3]};
        if (length > file.size() - at - k_ChunkFrame)
        {
            return false;
        }
        if (AsText(file.subspan(at + 4, 4)) == "IEND")
        {
            return true;
        }
        at += k_ChunkFrame + length;
    }
    return false;
}

} // namespace

Ref<Texture2D> ImageDecoder::Decode(ByteSpan file)
{
    const int size = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    if (!IsPngOrJpeg(file) || !std::in_range<int>(file.size()) ||
        stbi_info_from_memory(file.data(), size, &width, &height, nullptr) == 0)
    {
        throw FormatError("The data is no readable PNG or JPEG image");
    }
    if (std::int64_t{width} * height > k_MaxPixels)
    {
        throw FormatError(Format("An image of {0} by {1} pixels is too large", width, height));
    }

    if (file[0] == 0x89 && !AreChunksWhole(file))
    {
        throw FormatError("The image is damaged");
    }

    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(file.data(), size, &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!pixels)
    {
        throw FormatError("The image is damaged");
    }
    Ref<Texture2D> texture = New<Texture2D>(width, height, TextureFormat::RGBA32);
    texture->LoadRawData(ByteSpan(pixels.get(), Texture2D::GetDataSize(width, height, TextureFormat::RGBA32)));
    return texture;
}

} // namespace Engine
