#pragma once

#include "Engine/Rendering/RendererFeatures.h"

namespace BRASK::RP
{

using namespace Engine;

/// The renderer data on which the extension's features are listed; its renderer is the standard one.
class RendererData : public UniversalRendererData
{
    PMR_DESCRIBED;

public:
    Ref<ScriptableRenderer> Create() override { return UniversalRendererData::Create(); }
};

} // namespace BRASK::RP
