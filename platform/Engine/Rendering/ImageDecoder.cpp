#include "Engine/Rendering/ImageDecoder.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <stb_image.h>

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
