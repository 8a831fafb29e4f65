/*
 * Checks that encoding to PNG and decoding again keeps the pixels, that compressed textures refuse
 * to be encoded, and that the white texture is one shared object.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/ImageDecoder.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

TEST(ImageEncoding, PngKeepsThePixelsAndBlanksWhatTheBytesDoNotReach)
{
    const Ref<Texture2D> image = New<Texture2D>(2, 1, TextureFormat::RGBA32);
    image->LoadRawData(Bytes{10, 20, 30, 255, 40, 50, 60, 128});
    EXPECT_EQ(ImageDecoder::Decode(image->EncodeToPNG())->rawData(), (Bytes{10, 20, 30, 255, 40, 50, 60, 128}));

    const Ref<Texture2D> readBack = New<Texture2D>(3, 2, TextureFormat::RGBA32);
    const Ref<Texture2D> decoded = ImageDecoder::Decode(readBack->EncodeToPNG());
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    // No bytes were ever loaded into this texture, so its six pixels come out as zeros,
    // transparent black, at the full size.
    EXPECT_EQ(decoded->rawData(), Bytes(3 * 2 * 4, 0));

    const Ref<Texture2D> compressed = New<Texture2D>(4, 4, TextureFormat::ASTC_4x4);
    EXPECT_THROW(compressed->EncodeToPNG(), InvalidOperationError);
}

TEST(ImageEncoding, TheWhiteTextureIsSharedOpaqueWhiteAndFixed)
{
    const Ref<Texture2D>& white = Texture2D::whiteTexture();
    EXPECT_EQ(white, Texture2D::whiteTexture());
    EXPECT_EQ(white->rawData(), Bytes(4 * 4 * 4, 0xFF));
    // Since every caller gets the same texture, a change by one would show for the others.
    EXPECT_FALSE(white->isReadable());
}

} // namespace
} // namespace Engine
