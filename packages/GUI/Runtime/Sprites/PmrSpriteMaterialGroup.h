#pragma once

#include "Base/Collections/HashMap.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"

#include <optional>

namespace Palomir
{

/// Several sprite-material sets that widgets address by a set id and an entry. Sets are found by their asset name
/// (not their `stringID`) or by their integer `id`; the maps are built on first use, and a repeated name or id makes
/// that raise `DuplicateKeyError`. A set that is not found is logged and nothing changes.
class PmrSpriteMaterialGroup : public Asset
{
    PMR_DESCRIBED;

public:
    const std::vector<Ref<PmrSpriteMaterial>>& materials() const { return m_Materials; }
    std::vector<Ref<PmrSpriteMaterial>>& materials() { return m_Materials; }

    /// A none or empty id means the first set, which must exist.
    void Apply(std::optional<std::string_view> groupId, std::string_view name, const Ref<Graphic>& graphic);
    void Apply(std::int32_t groupId, int index, const Ref<Graphic>& graphic);
    void Apply(std::int32_t groupId, std::string_view name, const Ref<Graphic>& graphic);
    /// An empty id is looked up like any other; none raises `ArgumentError`.
    void Apply(std::optional<std::string_view> groupId, int index, const Ref<Graphic>& graphic);

private:
    PmrSpriteMaterial* FindByName(std::string_view groupId);
    PmrSpriteMaterial* FindById(std::int32_t groupId);

    std::vector<Ref<PmrSpriteMaterial>> m_Materials;
    std::optional<HashMap<std::int32_t, Ref<PmrSpriteMaterial>>> m_Lookup;
    std::optional<HashMap<std::string, Ref<PmrSpriteMaterial>>> m_StringLookup;
};

} // namespace Palomir
