/*
 * Fills a pixel buffer with red and has stb_image_write encode it in memory, through a callback
 * that collects the bytes in a string.
 */
#include "TestSupport/Images.h"

#include <stb_image_write.h>

#include <array>
#include <cstdint>
#include <vector>

namespace TestSupport
{

namespace
{

constexpr int k_Channels = 3;
constexpr int k_JpegQuality = 95;

auto MakeRedPixels(int width, int height)
{
    return std::vector<std::array<std::uint8_t, k_Channels>>(static_cast<std::size_t>(width) * height, {255, 0, 0});
}

// The JPEG writer delivers one image in several blocks, so each is added at the string's end.
void Append(void* file, void* data, int size)
{
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

} // namespace

std::string MakeRedPng(int width, int height)
{
    std::string file;
    // The final 0 is the row stride and means tightly packed rows.
    stbi_write_png_to_func(Append, &file, width, height, k_Channels, MakeRedPixels(width, height).data(), 0);
    return file;
}

std::string MakeRedJpeg(int width, int height)
{
    std::string file;
    stbi_write_jpg_to_func(Append, &file, width, height, k_Channels, MakeRedPixels(width, height).data(),
                           k_JpegQuality);
    return file;
}

} // namespace TestSupport
