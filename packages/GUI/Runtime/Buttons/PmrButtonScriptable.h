#pragma once

#include "Engine/Objects/Asset.h"

namespace Palomir
{

/// How buttons shrink under a press and spring back; shared by every button that should feel the same.
class PmrButtonScriptable : public SettingsAsset
{
public:
    float downScale = 0.85f;   ///< Factor on the rest scale while pressed.
    float downDuration = 0.2f; ///< Seconds.
    float upDuration = 0.15f;  ///< Seconds.
};

} // namespace Palomir
