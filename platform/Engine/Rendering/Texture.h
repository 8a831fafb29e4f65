#pragma once

#include "Engine/Maths/Rect.h"
#include "Engine/Objects/Asset.h"

#include <cstdint>

namespace Engine
{

enum class TextureFormat
{
    Alpha8 = 1,
    RGB24 = 3,
    RGBA32 = 4,
    ASTC_4x4 = 48,
    ASTC_5x5 = 49,
    ASTC_6x6 = 50,
    ASTC_8x8 = 51,
    ASTC_10x10 = 52,
    ASTC_12x12 = 53,
};

enum class FilterMode
{
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
};

enum class TextureWrapMode
{
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
};

/// An image of some kind, as materials and widgets refer to it. Sizes are in pixels.
class Texture : public Asset
{
    PMR_DESCRIBED;

public:
    Texture() = default;
    /// Raises `ArgumentError` for a negative size.
    Texture(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }

private:
    int m_Width = 0;
    int m_Height = 0;
};

/// A flat image with its stored bytes. Compressed blocks are kept as they come and never decoded.
class Texture2D : public Texture
{
    PMR_DESCRIBED;

public:
    Texture2D() = default;
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool hasMipmaps = false);

    /// The bytes that the full-size image takes in the format.
    static std::int64_t GetDataSize(int width, int height, TextureFormat format);

    TextureFormat format() const { return m_Format; }
    bool hasMipmaps() const { return m_HasMipmaps; }
    bool isReadable() const { return m_IsReadable; }

    /// Replaces the bytes. Raises `ArgumentError` when they are too few for the size, and `InvalidOperationError` once
    /// the texture is no longer readable.
    void LoadRawData(ByteSpan data);

    /// Ends the editing: from now on the bytes belong to the device and cannot be replaced.
    void MakeUnreadable() { m_IsReadable = false; }

    /// What the device would draw from.
    const Bytes& rawData() const { return m_Data; }

    /// Copies the rectangle `source` of the active render target (`Graphics::activeRenderTarget`, the screen when
    /// empty) to the pixels from (`destX`, `destY`). Render targets hold no pixels, so the bytes keep what they hold;
    /// the read is recorded among `Graphics::immediateCommands`. Raises `InvalidOperationError` once the texture is
    /// not readable, and `RangeError` when the rectangle leaves a render target or does not fit from there.
    void ReadPixels(Rect source, int destX, int destY);
    /// Hands the pixels to the device; counted in `applyCount`. Raises `InvalidOperationError` once not readable.
    void Apply();
    int applyCount() const { return m_ApplyCount; }

    TextureWrapMode wrapMode = TextureWrapMode::Repeat; ///< Only kept, and not stored.

    // Built-in images and encoding.

    /// A 4 by 4 opaque white image that lives for the whole process, for shaders that need a neutral value.
    static const Ref<Texture2D>& whiteTexture();
    /// The image as a PNG file. Pixels that the bytes do not reach, as in a texture that was only read back from a
    /// render target, are blank. Raises `InvalidOperationError` for a compressed format.
    Bytes EncodeToPNG() const;

private:
    TextureFormat m_Format = TextureFormat::RGBA32;
    bool m_HasMipmaps = false;
    bool m_IsReadable = true;
    Bytes m_Data;
    int m_ApplyCount = 0;
};

/// The six faces of a cube, each of the texture's size.
class Cubemap : public Texture
{
public:
    using Texture::Texture;
};

enum class RenderTextureFormat
{
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    Default = 7,
    DefaultHDR = 9,
    RHalf = 15,
    R8 = 16,
    RGB111110Float = 22,
};

/// What a render texture is made of; two textures of equal descriptors can stand in for each other.
struct RenderTextureDescriptor
{
    int width = 0;
    int height = 0;
    RenderTextureFormat colorFormat = RenderTextureFormat::Default;
    int depthBufferBits = 0; ///< 0, 16, 24 or 32.
    int msaaSamples = 1;
    bool sRGB = false; ///< Colour stored in sRGB and turned linear when read.

    bool operator==(const RenderTextureDescriptor&) const = default;
};

/// An image that a camera renders into instead of the screen. It holds no pixels; its size and kind are kept, and
/// whether its storage has been released.
class RenderTexture : public Texture
{
    PMR_DESCRIBED;

public:
    RenderTexture() = default;
    /// Raises `ArgumentError` for a negative size.
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::Default);
    explicit RenderTexture(const RenderTextureDescriptor& descriptor);

    /// A texture of that descriptor: one released by `ReleaseTemporary`, or a new one.
    static Ref<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    static Ref<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Default);
    /// Gives a temporary back for the next request of its descriptor. A texture that is not a temporary handed out,
    /// or one already given back, is left alone.
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);
    /// How many temporaries are handed out and not given back.
    static int temporaryCount();

    RenderTextureDescriptor descriptor() const { return m_Descriptor; }
    int depth() const { return m_Descriptor.depthBufferBits; }
    RenderTextureFormat format() const { return m_Descriptor.colorFormat; }
    /// Whether it has storage: from its making until `Release`; using it again makes it anew.
    bool IsCreated() const { return m_IsCreated; }
    void Create() { m_IsCreated = true; }
    void Release() { m_IsCreated = false; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    bool isPowerOfTwo = false; ///< Only kept: a hint that the device may round the size up.

private:
    RenderTextureDescriptor m_Descriptor;
    bool m_IsCreated = true;
    bool m_IsHandedOut = false; ///< A temporary that `ReleaseTemporary` has yet to take back.
};

} // namespace Engine
