#pragma once

#include "Core/Runtime/Graphics/RendererGroupBase.h"

namespace Palomir
{

/// The renderer group for game code. The application option "Option.Palomir.RendererGroup.safeMode" sets its
/// `safeMode`, and not that of `PoolSystem::RendererGroup`.
class RendererGroup final : public RendererGroupOf<RendererGroup>
{
};

} // namespace Palomir
