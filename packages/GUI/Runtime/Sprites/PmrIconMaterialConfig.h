#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Material.h"

#include <optional>
#include <string>
#include <vector>

namespace Palomir
{

/// The material and colour of one icon.
struct PmrIconMaterial
{
    std::string iconName;
    Ref<Material> material;
    bool isOverrideColor = false;
    Color color = Color::white;
};

/// The materials of icons by name, with a default for the others.
class PmrIconMaterialConfig : public Asset
{
    PMR_DESCRIBED;

public:
    /// The icon's entry, or else the default one: made on the first miss and the same object from then on. A repeated
    /// icon name makes the first call raise `DuplicateKeyError`.
    const PmrIconMaterial& GetMaterial(std::string_view iconName);
    /// Forgets the name map, so that it is built again; the default entry stays.
    void Refresh() { m_Lookup.reset(); }

    std::vector<PmrIconMaterial>& materials() { return m_Materials; }

private:
    Ref<Material> m_DefaultMaterial;
    bool m_IsOverrideDefaultColor = false;
    Color m_DefaultColor = Color::white;
    std::vector<PmrIconMaterial> m_Materials;

    std::optional<HashMap<std::string, std::size_t>> m_Lookup; ///< Name to index in `m_Materials`.
    std::optional<PmrIconMaterial> m_DefaultIconMaterial;
};

} // namespace Palomir
