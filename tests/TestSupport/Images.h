#pragma once

#include <string>

namespace TestSupport
{

/// The content of an image file that is opaque red all over.
std::string MakeRedPng(int width, int height);
std::string MakeRedJpeg(int width, int height);

} // namespace TestSupport
