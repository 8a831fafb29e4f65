#include "Engine/Rendering/Material.h"

#include <algorithm>

namespace Engine
{

void Material::SetVectorArray(ShaderProperty property, const std::vector<Vector4>& values)
{
    const auto found = std::ranges::find(m_VectorArrays, property.id, &std::pair<int, std::vector<Vector4>>::first);
    if (values.empty())
    {
        if (found != m_VectorArrays.end())
        {
            m_VectorArrays.erase(found);
        }
        return;
    }
    if (found != m_VectorArrays.end())
    {
        found->second = values;
        return;
    }
    m_VectorArrays.emplace_back(property.id, values);
}

const std::vector<Vector4>& Material::GetVectorArray(ShaderProperty property) const
{
    static const std::vector<Vector4> k_None;
    const auto found = std::ranges::find(m_VectorArrays, property.id, &std::pair<int, std::vector<Vector4>>::first);
    return found != m_VectorArrays.end() ? found->second : k_None;
}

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
