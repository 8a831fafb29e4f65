/*
 * Answers which material and colour an icon gets, through a name-to-index map built from the entry
 * list on first use and a default entry made on the first miss. Both are kept between calls, so
 * entries added to the list later are found only after `Refresh`.
 */
#include "GUI/Runtime/Sprites/PmrIconMaterialConfig.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrIconMaterial)
{
    PMR_FIELD(iconName);
    PMR_FIELD(material);
    PMR_FIELD(isOverrideColor);
    PMR_FIELD(color);
}

PMR_REFLECT(PmrIconMaterialConfig, Asset)
{
    PMR_FIELD(m_DefaultMaterial);
    PMR_FIELD(m_IsOverrideDefaultColor);
    PMR_FIELD(m_DefaultColor);
    PMR_FIELD(m_Materials);
}

const PmrIconMaterial& PmrIconMaterialConfig::GetMaterial(std::string_view iconName)
{
    if (!m_Lookup)
    {
        // Filled as a local first: a repeated name that raises leaves `m_Lookup` unset, and the
        // next call builds it again.
        HashMap<std::string, std::size_t> lookup;
        for (std::size_t i = 0; i < m_Materials.size(); ++i)
        {
            lookup.Add(m_Materials[i].iconName, i);
        }
        m_Lookup = std::move(lookup);
    }
    if (const std::size_t* index = m_Lookup->Find(iconName))
    {
        // The map holds positions, so removing or reordering entries calls for `Refresh` before
        // the next lookup.
        return m_Materials[*index];
    }
    if (!m_DefaultIconMaterial)
    {
        m_DefaultIconMaterial = PmrIconMaterial{
            .material = m_DefaultMaterial, .isOverrideColor = m_IsOverrideDefaultColor, .color = m_DefaultColor};
    }
    return *m_DefaultIconMaterial;
}

} // namespace Palomir
