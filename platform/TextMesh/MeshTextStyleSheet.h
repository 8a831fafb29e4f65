#pragma once

#include "Engine/Objects/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A named pair of markup texts that a style wraps around what it styles.
struct MeshTextStyle
{
    std::string name;
    std::string openingDefinition; ///< Markup put where the style opens.
    std::string closingDefinition; ///< Markup put where it closes.
};

/// The styles that mesh texts find by name: in a "<style=name>" tag, or as a text's own style.
class MeshTextStyleSheet : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// The first style of that name, or null.
    const MeshTextStyle* GetStyle(std::string_view name) const;

    std::vector<MeshTextStyle> styles;
};

} // namespace Engine
