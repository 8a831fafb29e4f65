#pragma once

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

private:
    TextureFormat m_Format = TextureFormat::RGBA32;
    bool m_HasMipmaps = false;
    bool m_IsReadable = true;
    Bytes m_Data;
};

/// The six faces of a cube, each of the texture's size.
class Cubemap : public Texture
{
public:
    using Texture::Texture;
};

/// An image that a camera renders into instead of the screen.
class RenderTexture : public Texture
{
public:
    using Texture::Texture;
};

} // namespace Engine
