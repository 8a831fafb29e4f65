#pragma once

#include "Engine/Objects/Asset.h"

#include <cstdint>

namespace Palomir
{

/// What kind of widget the code generator writes.
enum class WidgetType : std::int32_t
{
    Widget = 0,
    ItemSlot = 1,
    Panel = 2,
    Window = 3,
};

/// The settings asset that the widget code generator of the authoring tools works on. It has no fields: the tools
/// read and write what they need through their hooks.
class PmrWidgetCodeGenAsset : public SettingsAsset
{
    PMR_DESCRIBED;
};

} // namespace Palomir
