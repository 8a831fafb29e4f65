/*
 * Keeps one process-wide table of layer names, where the index is the layer number, and converts
 * between names, numbers and bit masks.
 */
#include "Engine/Scenes/Layers.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"

#include <algorithm>
#include <array>

namespace Engine
{

namespace
{

struct Table
{
    std::array<std::string, Layers::k_Count> names{"Default", "", "Ignore Raycast", "", "", "UI"};
};

} // namespace

void Layers::SetName(int layer, std::string name)
{
    Immortal<Table>().names[Check(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name)
{
    const auto& names = Immortal<Table>().names;
    const auto* const found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    // If two layers share a name, the lower number wins.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::LayerToName(int layer)
{
    return layer >= 0 && layer < k_Count ? Immortal<Table>().names[layer] : std::string();
}

int Layers::GetMask(std::initializer_list<std::string_view> names)
{
    int mask = 0;
    for (const std::string_view name : names)
    {
        const int layer = NameToLayer(name);
        // With the initial names, "Default" and "UI" give 1 | 32 = 33. Repeating a name changes
        // nothing.
        mask |= layer >= 0 ? MaskOf(layer) : 0;
    }
    return mask;
}

int Layers::Check(int layer)
{
    if (layer < 0 || layer >= k_Count)
    {
        throw RangeError(Format("A layer must be from 0 to {0}, not {1}", k_Count - 1, layer));
    }
    return layer;
}

} // namespace Engine
