#pragma once

#include "Base/Callbacks/Delegate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// The handlers that answer gradient-texture requests, added and removed as an event's are. A raise asks them in the
/// order they were added, over the handlers it began with, and the first answer wins.
class GradientTextureRequestEvent
{
public:
    /// An empty handler is not added.
    GradientTextureRequestEvent& operator+=(GradientTextureRequest handler);
    /// Takes out one handler equal to the one given.
    GradientTextureRequestEvent& operator-=(const GradientTextureRequest& handler);
    /// None when no handler knows the key.
    std::optional<TextMeshTextureGradient> operator()(std::string_view key) const;
    int count() const { return static_cast<int>(m_Handlers.size()); }

private:
    std::vector<GradientTextureRequest> m_Handlers;
};

} // namespace Engine
