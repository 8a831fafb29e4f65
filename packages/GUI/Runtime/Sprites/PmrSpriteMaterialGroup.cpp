/*
 * Passes a graphic to one of several sprite-material sets, which then applies the entry asked for.
 * The string overloads find the set through `FindByName` and the integer ones through `FindById`,
 * each with its own map built on the first lookup. Nothing clears these maps, so a set added to
 * `materials()` after that is not found, and a renamed one keeps its old key.
 */
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"

namespace Palomir
{

PMR_REFLECT(PmrSpriteMaterialGroup, Asset)
{
    PMR_FIELD(m_Materials);
}

namespace
{

constexpr std::string_view k_NotFound = "No PmrSpriteMaterial {0} is Found";

} // namespace

void PmrSpriteMaterialGroup::Apply(std::optional<std::string_view> groupId, std::string_view name,
                                   const Ref<Graphic>& graphic)
{
    // The default set is taken straight from the list, so this path neither builds the name map
    // nor logs.
    if (!groupId || groupId->empty())
    {
        if (m_Materials.empty())
        {
            throw RangeError(Format("The group {0} has no set", this->name()));
        }
        m_Materials.front()->Apply(name, graphic);
        return;
    }
    if (PmrSpriteMaterial* set = FindByName(*groupId))
    {
        set->Apply(name, graphic);
    }
}

void PmrSpriteMaterialGroup::Apply(std::int32_t groupId, int index, const Ref<Graphic>& graphic)
{
    if (PmrSpriteMaterial* set = FindById(groupId))
    {
        set->Apply(index, graphic);
    }
}

void PmrSpriteMaterialGroup::Apply(std::int32_t groupId, std::string_view name, const Ref<Graphic>& graphic)
{
    if (PmrSpriteMaterial* set = FindById(groupId))
    {
        set->Apply(name, graphic);
    }
}

void PmrSpriteMaterialGroup::Apply(std::optional<std::string_view> groupId, int index, const Ref<Graphic>& graphic)
{
    // Here none does not stand for the first set, as it does in the overload that takes an entry
    // name.
    if (!groupId)
    {
        throw ArgumentError("A sprite-material set id is none");
    }
    if (PmrSpriteMaterial* set = FindByName(*groupId))
    {
        set->Apply(index, graphic);
    }
}

PmrSpriteMaterial* PmrSpriteMaterialGroup::FindByName(std::string_view groupId)
{
    if (!m_StringLookup)
    {
        // Built as a local and moved in only when complete: if a repeated name raises, the member
        // stays unset and the next lookup raises again instead of using half a map.
        HashMap<std::string, Ref<PmrSpriteMaterial>> lookup;
        for (const Ref<PmrSpriteMaterial>& set : m_Materials)
        {
            lookup.Add(set->name(), set);
        }
        m_StringLookup = std::move(lookup);
    }
    if (const Ref<PmrSpriteMaterial>* set = m_StringLookup->Find(groupId))
    {
        // The map's own reference keeps the set alive behind this plain pointer.
        return set->Get();
    }
    PmrDebug::LogErrorFormat(k_NotFound, groupId);
    return nullptr;
}

PmrSpriteMaterial* PmrSpriteMaterialGroup::FindById(std::int32_t groupId)
{
    if (!m_Lookup)
    {
        HashMap<std::int32_t, Ref<PmrSpriteMaterial>> lookup;
        for (const Ref<PmrSpriteMaterial>& set : m_Materials)
        {
            // The id is hashed from `stringID` at this moment. Two sets with the same `stringID`
            // get the same id, and the second `Add` raises.
            lookup.Add(set->id(), set);
        }
        m_Lookup = std::move(lookup);
    }
    if (const Ref<PmrSpriteMaterial>* set = m_Lookup->Find(groupId))
    {
        return set->Get();
    }
    PmrDebug::LogErrorFormat(k_NotFound, groupId);
    return nullptr;
}

} // namespace Palomir
