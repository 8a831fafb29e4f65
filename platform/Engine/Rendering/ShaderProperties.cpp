#include "Engine/Rendering/ShaderProperties.h"

#include <algorithm>

namespace Engine
{

void ShaderProperties::GetTexturePropertyIds(std::vector<int>& ids) const
{
    ids.clear();
    for (const Entry& entry : m_Entries)
    {
        if (std::holds_alternative<Ref<Texture>>(entry.value))
        {
            ids.push_back(entry.id);
        }
    }
}

void ShaderProperties::Set(ShaderProperty property, PropertyValue value)
{
    const auto entry = std::ranges::find(m_Entries, property.id, &Entry::id);
    if (entry != m_Entries.end())
    {
        entry->value = std::move(value);
        return;
    }
    m_Entries.push_back({property.id, std::move(value)});
}

const ShaderProperties::Entry* ShaderProperties::Find(ShaderProperty property) const
{
    const auto entry = std::ranges::find(m_Entries, property.id, &Entry::id);
    return entry != m_Entries.end() ? &*entry : nullptr;
}

} // namespace Engine
