/*
 * Feeds hand-built ASTC files to the texture loader and checks the generated quad together with
 * its debug text. The loader has two ways to refuse: it returns false with a null texture for a
 * bad header or size, and throws when the header itself is cut short.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Graphics/MeshUtils.h"
#include "Core/Runtime/Graphics/TextureUtils.h"
#include "Core/Runtime/SceneObjects/TransformUtils.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

Bytes MakeAstc(std::uint8_t blockWidth, int width, int height, std::size_t blockCount)
{
    // A 16-byte header followed by 16 bytes per block. Width and height are 24-bit little-endian
    // values starting at bytes 7 and 10.
    Bytes file(16 * (1 + blockCount));
    file[4] = blockWidth;
    for (int byte = 0; byte < 3; ++byte)
    {
        file[7 + byte] = static_cast<std::uint8_t>(width >> (8 * byte));
        file[10 + byte] = static_cast<std::uint8_t>(height >> (8 * byte));
    }
    return file;
}

TEST(TextureUtils, LoadsAnAstcFileAndRefusesBadOnes)
{
    // Partial blocks count as whole ones: 1024 / 10 rounds up to 103 and 512 / 10 to 52.
    constexpr std::size_t k_BlockCount = 103 * 52;
    Ref<Texture2D> texture;
    ASSERT_TRUE(TextureUtils::LoadASTC("map", MakeAstc(10, 1024, 512, k_BlockCount), texture));
    EXPECT_EQ(texture->name(), "map_1024x512_ASTC_10x10");
    EXPECT_EQ(texture->rawData().size(), 16 * k_BlockCount);
    EXPECT_FALSE(texture->isReadable());

    // In turn: a block width ASTC does not have, data one block short, a size needing 2^44 blocks,
    // which overflows 32-bit arithmetic, and a zero width.
    for (const Bytes& file : {MakeAstc(7, 4, 4, 1), MakeAstc(10, 1024, 512, k_BlockCount - 1),
                              MakeAstc(4, 0xFFFFFF, 0xFFFFFF, 1), MakeAstc(4, 0, 4, 1)})
    {
        EXPECT_FALSE(TextureUtils::LoadASTC("map", file, texture));
        EXPECT_FALSE(texture);
    }
    EXPECT_THROW(TextureUtils::LoadASTC("map", Bytes(15), texture), RangeError);
}

TEST(MeshUtils, BuildsAUnitQuad)
{
    const auto quad = MeshUtils::CreateQuad_UV3();
    EXPECT_EQ(quad->bounds().size(), Vector3(1, 1, 0));
    EXPECT_EQ(quad->uvs[2], quad->uvs[0]);
    EXPECT_EQ(TransformUtils::ToDebugString(quad, "quad"),
              "quad\r\n    mesh=ScriptedMesh\r\n    vertices=4\r\n    triangles=6\r\n    uv=4\r\n    uv4=0\r\n"
              "    uv5=0\r\n    uv6=0\r\n");
}

} // namespace

} // namespace Palomir
