/*
 * Keeps each texture property's offset and scale in one small list, searched linearly by property
 * id. Setters add an entry on first use, while getters never add one and fall back to the
 * defaults. An entry made by setting only the offset still reports a scale of (1, 1).
 */
#include "Engine/Rendering/Material.h"

#include <algorithm>

namespace Engine
{

// The reference is good only until the next entry is added, since growing the vector may move its
// entries; the setters write through it at once.
Material::TexturePlacement& Material::FindOrAddPlacement(int id)
{
    const auto found = std::ranges::find(m_TexturePlacements, id, &TexturePlacement::id);
    if (found != m_TexturePlacements.end())
    {
        return *found;
    }
    return m_TexturePlacements.emplace_back(TexturePlacement{.id = id});
}

void Material::SetTextureOffset(ShaderProperty property, Vector2 offset)
{
    FindOrAddPlacement(property.id).offset = offset;
}

void Material::SetTextureScale(ShaderProperty property, Vector2 scale)
{
    FindOrAddPlacement(property.id).scale = scale;
}

Vector2 Material::GetTextureOffset(ShaderProperty property) const
{
    const auto found = std::ranges::find(m_TexturePlacements, property.id, &TexturePlacement::id);
    return found != m_TexturePlacements.end() ? found->offset : Vector2(0, 0);
}

Vector2 Material::GetTextureScale(ShaderProperty property) const
{
    const auto found = std::ranges::find(m_TexturePlacements, property.id, &TexturePlacement::id);
    return found != m_TexturePlacements.end() ? found->scale : Vector2(1, 1);
}

} // namespace Engine
