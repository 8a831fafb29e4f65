/*
 * Keeps the sorting layers in one shared list in which a layer's id is its position. Names are
 * appended and never reordered, so ids hold until the test reset.
 */
#include "Engine/Rendering/SortingLayer.h"

#include "Base/Objects/Lifetime.h"

#include <algorithm>

namespace Engine
{

namespace
{

struct LayerNames
{
    std::vector<std::string> names{"Default"};
};

std::vector<std::string>& Names()
{
    return Immortal<LayerNames>().names;
}

} // namespace

int SortingLayer::Add(std::string_view name)
{
    std::vector<std::string>& names = Names();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
    {
        return static_cast<int>(found - names.begin());
    }
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name)
{
    const std::vector<std::string>& names = Names();
    const auto found = std::find(names.begin(), names.end(), name);
    // An unknown name and "Default" both give 0, so the result alone can't tell them apart.
    return found != names.end() ? static_cast<int>(found - names.begin()) : 0;
}

std::string SortingLayer::IDToName(int id)
{
    return IsValid(id) ? Names()[static_cast<std::size_t>(id)] : std::string();
}

bool SortingLayer::IsValid(int id)
{
    // The sign is tested before the cast, which would turn -1 into a huge number.
    return id >= 0 && static_cast<std::size_t>(id) < Names().size();
}

const std::vector<std::string>& SortingLayer::layers()
{
    return Names();
}

void SortingLayer::ResetForTests()
{
    // Keeps "Default" at 0; ids handed out for other layers stop being valid.
    Names().resize(1);
}

} // namespace Engine
