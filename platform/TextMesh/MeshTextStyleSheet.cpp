/*
 * Describes the styles and their sheet for reflection, and finds a style by name.
 */
#include "TextMesh/MeshTextStyleSheet.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(MeshTextStyle)
{
    PMR_FIELD(name);
    PMR_FIELD(openingDefinition);
    PMR_FIELD(closingDefinition);
}

PMR_REFLECT(MeshTextStyleSheet, SettingsAsset)
{
    PMR_FIELD(styles);
}

const MeshTextStyle* MeshTextStyleSheet::GetStyle(std::string_view name) const
{
    for (const MeshTextStyle& style : styles)
    {
        if (style.name == name)
        {
            // Points into `styles`, so adding or removing entries there can leave the result
            // dangling.
            return &style;
        }
    }
    return nullptr;
}

} // namespace Engine
