/*
 * Keeps one value per property id in a flat vector of entries and finds it by scanning, or through
 * a map of positions once there are more than 16. Set overwrites in place or appends, and the
 * single values are otherwise removed all together, so a position stays right while the index
 * lives. The index holds positions, not pointers, so it survives the vector's growth.
 */
#include "Engine/Rendering/ShaderProperties.h"

#include "Base/Collections/HashMap.h"
#include "Engine/Maths/Maths.h"

#include <cstdint>

#include <algorithm>

namespace Engine
{

// Defined here so that the header needs no hash map. The destructor and moves are defaulted below
// it because `unique_ptr` needs the complete type to delete it.
struct ShaderProperties::Index
{
    HashMap<int, std::uint32_t> positions;
};

ShaderProperties::ShaderProperties() = default;

ShaderProperties::ShaderProperties(const ShaderProperties& other)
    : m_Entries(other.m_Entries), m_VectorArrays(other.m_VectorArrays)
{
    // The index is a `unique_ptr` and can't be copied, so it is rebuilt from the copied entries.
    Reindex();
}

ShaderProperties::ShaderProperties(ShaderProperties&& other) noexcept = default;

ShaderProperties& ShaderProperties::operator=(const ShaderProperties& other)
{
    if (this != &other)
    {
        m_Entries = other.m_Entries;
        m_VectorArrays = other.m_VectorArrays;
        // Without this the old index would stay, and Find would follow its positions into entries
        // that are no longer there.
        Reindex();
    }
    return *this;
}

ShaderProperties& ShaderProperties::operator=(ShaderProperties&& other) noexcept = default;

ShaderProperties::~ShaderProperties() = default;

int ShaderProperties::GetInt(ShaderProperty property) const
{
    // SetInt stored a float, so integers beyond 2^24 may come back changed: 16777217 reads as
    // 16777216.
    return Maths::RoundToInt(GetFloat(property));
}

void ShaderProperties::Clear()
{
    ClearValues();
    m_VectorArrays.clear();
}

void ShaderProperties::ClearValues()
{
    m_Entries.clear();
    // Must go with the entries: Find prefers the index, and a stale position would point past the
    // end.
    m_Index.reset();
}

void ShaderProperties::GetTexturePropertyIds(std::vector<int>& ids) const
{
    ids.clear();
    for (const Entry& entry : m_Entries)
    {
        // The stored kind decides, so a property set to a null texture is listed too.
        if (std::holds_alternative<Ref<Texture>>(entry.value))
        {
            ids.push_back(entry.id);
        }
    }
}

void ShaderProperties::Set(ShaderProperty property, PropertyValue value)
{
    if (Entry* entry = const_cast<Entry*>(Find(property)))
    {
        // The new value may be of another kind. The entry keeps its place, so the index needs no
        // change.
        entry->value = std::move(value);
        return;
    }
    m_Entries.push_back({property.id, std::move(value)});
    if (m_Index)
    {
        m_Index->positions.Add(property.id, static_cast<std::uint32_t>(m_Entries.size() - 1));
    }
    else if (m_Entries.size() > k_IndexedFrom)
    {
        // First reached by the 17th entry, since 17 > 16; later ones are added to the index
        // singly.
        Reindex();
    }
}

void ShaderProperties::SetVectorArray(ShaderProperty property, const std::vector<Vector4>& values)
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

const std::vector<Vector4>& ShaderProperties::GetVectorArray(ShaderProperty property) const
{
    // Outlives the call, so that a reference can be returned when there is no array.
    static const std::vector<Vector4> k_None;
    const auto found = std::ranges::find(m_VectorArrays, property.id, &std::pair<int, std::vector<Vector4>>::first);
    return found != m_VectorArrays.end() ? found->second : k_None;
}

// The pointer leads into `m_Entries`, so an append or a clear may invalidate it.
const ShaderProperties::Entry* ShaderProperties::Find(ShaderProperty property) const
{
    if (m_Index)
    {
        const std::uint32_t* position = m_Index->positions.Find(property.id);
        return position != nullptr ? &m_Entries[*position] : nullptr;
    }
    const auto entry = std::ranges::find(m_Entries, property.id, &Entry::id);
    return entry != m_Entries.end() ? &*entry : nullptr;
}

void ShaderProperties::Reindex()
{
    if (m_Entries.size() <= k_IndexedFrom)
    {
        // A copy from a smaller set can bring the count back under the limit.
        m_Index.reset();
        return;
    }
    if (!m_Index)
    {
        m_Index = std::make_unique<Index>();
    }
    m_Index->positions.clear();
    for (std::uint32_t at = 0; at < m_Entries.size(); ++at)
    {
        m_Index->positions.Add(m_Entries[at].id, at);
    }
}

} // namespace Engine
