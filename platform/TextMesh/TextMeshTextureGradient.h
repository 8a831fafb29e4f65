#pragma once

#include "Base/Callbacks/Delegate.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// One row of a shared gradient texture that a text's font shader samples.
struct TextMeshTextureGradient
{
    std::string id;
    float uvY = 0.0f; ///< The vertical texture coordinate of the row's middle.
    int mode = 0;
};

/// Answers a key with its gradient row, or none.
using GradientTextureRequest = Func<std::optional<TextMeshTextureGradient>(std::string_view)>;

} // namespace Engine
