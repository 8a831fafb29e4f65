/*
 * Backs images that are plain byte buffers, and render targets that carry only a size, a kind and
 * some flags. A block table decides how many bytes LoadRawData demands, while EncodeToPNG accepts
 * a shorter buffer and leaves the rest blank. Editing calls need a readable texture, so bytes must
 * be loaded before MakeUnreadable. Temporary render textures circulate through one process-wide
 * pool: GetTemporary takes from it and ReleaseTemporary puts back, with a flag on each texture
 * telling whether it is out.
 */
#include "Engine/Rendering/Texture.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/Graphics.h"

#include <algorithm>
#include <stb_image_write.h>

namespace Engine
{

PMR_REFLECT_ENUM(TextureFormat, Alpha8, RGB24, RGBA32, ASTC_4x4, ASTC_5x5, ASTC_6x6, ASTC_8x8, ASTC_10x10, ASTC_12x12);

PMR_REFLECT(Texture, Asset)
{
    PMR_FIELD(m_Width);
    PMR_FIELD(m_Height);
}

PMR_REFLECT(Texture2D, Texture)
{
    PMR_FIELD(m_Format);
    PMR_FIELD(m_HasMipmaps);
    PMR_FIELD(m_IsReadable);
    PMR_FIELD(m_Data);
}

PMR_REFLECT(Cubemap, Texture)
{
}

PMR_REFLECT_ENUM(RenderTextureFormat, ARGB32, Depth, ARGBHalf, Shadowmap, RGB565, Default, DefaultHDR, RHalf, R8,
                 RGB111110Float);
PMR_REFLECT_ENUM(FilterMode, Point, Bilinear, Trilinear);
PMR_REFLECT_ENUM(TextureWrapMode, Repeat, Clamp, Mirror);

PMR_REFLECT(RenderTexture, Texture)
{
    PMR_FIELD(filterMode);
    PMR_FIELD(wrapMode);
    PMR_FIELD(isPowerOfTwo);
}

namespace
{

/// The square of pixels that a format stores as one unit.
struct Block
{
    std::int64_t side;
    std::int64_t byteCount;
};

Block BlockOf(TextureFormat format)
{
    // An ASTC block takes 128 bits whatever its footprint, so a larger side means fewer bytes per
    // pixel: 4x4 costs 16 / 16 = 1 byte, 8x8 costs 16 / 64 = 0.25.
    constexpr std::int64_t k_AstcBytes = 16;
    switch (format)
    {
    case TextureFormat::Alpha8:
        return {1, 1};
    case TextureFormat::RGB24:
        return {1, 3};
    case TextureFormat::RGBA32:
        return {1, 4};
    case TextureFormat::ASTC_4x4:
        return {4, k_AstcBytes};
    case TextureFormat::ASTC_5x5:
        return {5, k_AstcBytes};
    case TextureFormat::ASTC_6x6:
        return {6, k_AstcBytes};
    case TextureFormat::ASTC_8x8:
        return {8, k_AstcBytes};
    case TextureFormat::ASTC_10x10:
        return {10, k_AstcBytes};
    case TextureFormat::ASTC_12x12:
        return {12, k_AstcBytes};
    }
    // Reached only by a value outside the enumerators, such as a cast integer, since each case
    // above returns.
    throw ArgumentError(Format("Unknown texture format {0}", format));
}

} // namespace

Texture::Texture(int width, int height) : m_Width(width), m_Height(height)
{
    // Zero is accepted, so an empty image can exist; EncodeToPNG turns that case away itself.
    if (width < 0 || height < 0)
    {
        throw ArgumentError(Format("A texture cannot be {0} by {1} pixels", width, height));
    }
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool hasMipmaps)
    : Texture(width, height), m_Format(format), m_HasMipmaps(hasMipmaps)
{
}

std::int64_t Texture2D::GetDataSize(int width, int height, TextureFormat format)
{
    const Block block = BlockOf(format);
    // Rounds up, because a partly covered block is still stored whole. For 10 by 10 pixels in
    // ASTC_4x4, (10 + 3) / 4 = 3 blocks each way give 3 * 3 * 16 = 144 bytes. With a side of 1 the
    // count is simply the pixels.
    const auto blocksAlong = [&](int pixels) { return (pixels + block.side - 1) / block.side; };
    return blocksAlong(width) * blocksAlong(height) * block.byteCount;
}

void Texture2D::LoadRawData(ByteSpan data)
{
    if (!m_IsReadable)
    {
        throw InvalidOperationError(Format("The texture '{0}' is not readable", name()));
    }
    const std::int64_t needed = GetDataSize(width(), height(), m_Format);
    if (std::ssize(data) < needed)
    {
        throw ArgumentError(Format("The texture '{0}' needs {1} bytes, not {2}", name(), needed, data.size()));
    }
    // A longer buffer is kept whole, so rawData can hold more than the full-size image needs.
    m_Data.assign(data.begin(), data.end());
}

void Texture2D::ReadPixels(Rect source, int destX, int destY)
{
    if (!m_IsReadable)
    {
        throw InvalidOperationError(Format("The texture '{0}' is not readable", name()));
    }
    const Ref<RenderTexture>& target = Graphics::activeRenderTarget();
    // With no active target the source is the screen, and its bounds are not checked here. The
    // null test also guards the dereferences after it.
    const bool insideTarget = !target || (source.x >= 0 && source.y >= 0 && source.width >= 0 && source.height >= 0 &&
                                          source.xMax() <= target->width() && source.yMax() <= target->height());
    // Far edges are exclusive: in a texture 10 pixels wide, 4 columns from destX 6 end at 10 and
    // fit, but from 7 they do not.
    const bool fits = destX >= 0 && destY >= 0 && destX + source.width <= width() && destY + source.height <= height();
    if (!insideTarget || !fits)
    {
        throw RangeError(Format("Cannot read {0} by {1} pixels from ({2}, {3}) to ({4}, {5}) of the texture '{6}'",
                                source.width, source.height, source.x, source.y, destX, destY, name()));
    }
    Graphics::RecordReadPixels(*this, source, destX, destY);
}

const Ref<Texture2D>& Texture2D::whiteTexture()
{
    struct White
    {
        White()
        {
            texture = New<Texture2D>(4, 4);
            texture->setName("white");
            // The default format takes 4 bytes a pixel, so these 64 bytes are exactly what
            // LoadRawData demands. Loading has to come before MakeUnreadable, after which it would
            // throw.
            texture->LoadRawData(Bytes(4 * 4 * 4, 0xFF));
            texture->MakeUnreadable();
        }
        Ref<Texture2D> texture;
    };
    return Immortal<White>().texture;
}

Bytes Texture2D::EncodeToPNG() const
{
    int channels = 0;
    switch (m_Format)
    {
    case TextureFormat::Alpha8:
        channels = 1;
        break;
    case TextureFormat::RGB24:
        channels = 3;
        break;
    case TextureFormat::RGBA32:
        channels = 4;
        break;
    default:
        throw InvalidOperationError(Format("The texture '{0}' is compressed and cannot be encoded", name()));
    }
    Bytes pixels(static_cast<std::size_t>(width()) * height() * channels);
    // Copies the shorter of the two lengths. A 2 by 2 RGBA32 image needs 16 bytes: of 20 stored
    // ones the last 4 are ignored, and an empty buffer copies nothing.
    std::copy_n(m_Data.begin(), std::min(m_Data.size(), pixels.size()), pixels.begin());
    Bytes file;
    const auto write = [](void* context, void* data, int size) {
        const auto* begin = static_cast<const std::uint8_t*>(data);
        // Appends, so the output is complete however many pieces the encoder delivers.
        static_cast<Bytes*>(context)->insert(static_cast<Bytes*>(context)->end(), begin, begin + size);
    };
    // An empty image is refused before the encoder sees it. Rows are packed without padding, hence
    // a stride of width times channels.
    if (width() == 0 || height() == 0 ||
        stbi_write_png_to_func(write, &file, width(), height(), channels, pixels.data(), width() * channels) == 0)
    {
        throw InvalidOperationError(Format("The texture '{0}' cannot be encoded", name()));
    }
    return file;
}

void Texture2D::Apply()
{
    if (!m_IsReadable)
    {
        throw InvalidOperationError(Format("The texture '{0}' is not readable", name()));
    }
    ++m_ApplyCount;
}

} // namespace Engine

namespace Engine
{

namespace
{

struct Temporaries
{
    // Textures given back, waiting for a request with an equal descriptor.
    std::vector<Ref<RenderTexture>> spare;
    int handedOut = 0;
};

Temporaries& GetTemporaries()
{
    return Immortal<Temporaries>();
}

} // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : RenderTexture(
          RenderTextureDescriptor{.width = width, .height = height, .colorFormat = format, .depthBufferBits = depth})
{
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(descriptor.width, descriptor.height), m_Descriptor(descriptor)
{
}

Ref<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& descriptor)
{
    Temporaries& temporaries = GetTemporaries();
    ++temporaries.handedOut;
    // Has to precede the search, whose projection reads the descriptor through each reference.
    std::erase(temporaries.spare, nullptr);
    const auto found = std::ranges::find(temporaries.spare, descriptor, &RenderTexture::descriptor);
    Ref<RenderTexture> texture;
    if (found == temporaries.spare.end())
    {
        texture = New<RenderTexture>(descriptor);
    }
    else
    {
        // Moved out first, since erasing destroys the slot; afterwards the pool holds no reference
        // to the texture.
        texture = std::move(*found);
        temporaries.spare.erase(found);
        // Its last user may have called Release, so the storage is marked as present again. A new
        // texture starts out that way.
        texture->Create();
    }
    texture->m_IsHandedOut = true;
    return texture;
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format)
{
    // Sample count and sRGB stay at their defaults, so a spare made with 4 samples is not reused
    // here.
    return GetTemporary({.width = width, .height = height, .colorFormat = format, .depthBufferBits = depth});
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& texture)
{
    // Only a temporary that is out comes back: one given back twice, or a texture of its owner, would otherwise be
    // handed to two users.
    if (!texture || !texture->m_IsHandedOut)
    {
        return;
    }
    // Cleared as the texture joins the spares, so a second call with it returns above and neither
    // lowers the count again nor adds a duplicate.
    texture->m_IsHandedOut = false;
    Temporaries& temporaries = GetTemporaries();
    --temporaries.handedOut;
    temporaries.spare.push_back(texture);
}

int RenderTexture::temporaryCount()
{
    return GetTemporaries().handedOut;
}

} // namespace Engine
