#pragma once

namespace Palomir
{

/// The rendering package as a whole.
class PmrRenderSystem
{
public:
    /// Fills `PmrShaderPropertyID`. The game calls it at start-up, before anything reads the ids.
    static void Initialize();
};

} // namespace Palomir
