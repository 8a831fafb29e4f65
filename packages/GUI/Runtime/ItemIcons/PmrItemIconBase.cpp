/*
 * Hands out the parts of an icon by name, copying a part from a template icon when the icon has no
 * live one. GetChildTransform first registers the icon's own authored parts, then looks the name
 * up, and turns to the template last. With sorting on, own parts and copies share one list, whose
 * order is written back to the scene's sibling order. Sprite materials are separate from this and
 * come from the icon's own set or from a group.
 */
#include "GUI/Runtime/ItemIcons/PmrItemIconBase.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Routines/Wait.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/ItemIcons/PmrItemIcon.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(PmrItemIconBase::DynamicChildNodes)
{
    PMR_FIELD(target);
    PMR_FIELD(name);
    PMR_FIELD(siblingIndex);
}

PMR_REFLECT(PmrItemIconBase, Behaviour)
{
    PMR_FIELD(m_ItemRoot);
    PMR_FIELD(templatePrototype);
    PMR_FIELD(m_DynamicChildNodes);
    PMR_FIELD(m_ShouldSort);
    PMR_FIELD(m_SpriteMaterialGroup);
    PMR_FIELD(m_SpriteMaterial);
}

void PmrItemIconBase::DynamicChildNodes::SyncName()
{
    if (target)
    {
        name = target->sceneObject()->name();
    }
}

bool PmrItemIconBase::s_DynamicChildComparison(const DynamicChild& a, const DynamicChild& b)
{
    return a.siblingIndex < b.siblingIndex;
}

Ref<Transform> PmrItemIconBase::itemRoot()
{
    return m_ItemRoot ? m_ItemRoot : transform();
}

const HashMap<std::string, PmrItemIconBase::DynamicChildNodes>& PmrItemIconBase::dynamicChildNodes()
{
    // Built once and kept, so later edits to m_DynamicChildNodes do not reach the map. Entries are
    // keyed by their stored name, and of two with the same name the later one wins.
    if (!m_DynamicChildNodesPrototype)
    {
        m_DynamicChildNodesPrototype.emplace();
        for (const DynamicChildNodes& node : m_DynamicChildNodes)
        {
            m_DynamicChildNodesPrototype->insert_or_assign(node.name, node);
        }
    }
    return *m_DynamicChildNodesPrototype;
}

void PmrItemIconBase::InitSelfChildNodes()
{
    if (m_HasInitSelfChildNodes)
    {
        return;
    }
    m_HasInitSelfChildNodes = true;
    if (m_ShouldSort)
    {
        m_DynamicChildList.emplace();
    }
    for (std::size_t index = 0; index < m_DynamicChildNodes.size(); ++index)
    {
        const DynamicChildNodes& node = m_DynamicChildNodes[index];
        if (!node.target)
        {
            continue;
        }
        // The key is the scene object's current name, not the name stored in the entry.
        const std::string& name = node.target->sceneObject()->name();
        if (!m_DynamicChildrenLookup.emplace(name, node.target).second)
        {
            throw DuplicateKeyError(Format("The icon {0} has two parts named {1}", sceneObject()->name(), name));
        }
        if (m_ShouldSort)
        {
            // An index of -1 takes the entry's place in the list: the entry at place 2 gets 2,
            // while one that says 7 keeps 7. Entries skipped for lack of a target still count, so
            // the places after them do not shift.
            m_DynamicChildList->push_back(
                {node.target, node.siblingIndex == -1 ? static_cast<std::int32_t>(index) : node.siblingIndex});
        }
    }
}

Ref<Transform> PmrItemIconBase::CreateChild(const DynamicChildNodes& prototype)
{
    return Instantiate(prototype.target, itemRoot());
}

Ref<Transform> PmrItemIconBase::GetChildTransform(const std::string& index)
{
    // Has to come before the lookup, or the icon's own parts would be missed and copied from the
    // template.
    InitSelfChildNodes();
    if (const auto found = m_DynamicChildrenLookup.find(index); found != m_DynamicChildrenLookup.end())
    {
        if (found->second)
        {
            return found->second;
        }
        // The part was destroyed since: it is forgotten and made again from the template.
        const Ref<Transform> destroyed = found->second;
        // The reference was copied out first because erasing ends the entry that `found` points
        // to.
        m_DynamicChildrenLookup.erase(found);
        if (m_DynamicChildList)
        {
            std::erase_if(*m_DynamicChildList, [&](const DynamicChild& child) { return child.target == destroyed; });
        }
    }
    if (!templatePrototype)
    {
        throw KeyError(Format("The icon {0} has no part {1} and no template", sceneObject()->name(), index));
    }
    const auto& prototypes = templatePrototype->dynamicChildNodes();
    const auto prototype = prototypes.find(index);
    if (prototype == prototypes.end() || !prototype->second.target)
    {
        throw KeyError(Format("The template of {0} has no part {1}", sceneObject()->name(), index));
    }
    const Ref<Transform> copy = CreateChild(prototype->second);
    m_DynamicChildrenLookup.insert_or_assign(index, copy);
    if (m_ShouldSort)
    {
        // The order follows where the part stands under its parent in the template now, not the
        // siblingIndex stored with the entry.
        const int templateIndex = prototype->second.target->GetSiblingIndex();
        copy->SetSiblingIndex(templateIndex);
        // The list is absent when sorting was switched on only after the icon's own parts were
        // registered.
        if (!m_DynamicChildList)
        {
            m_DynamicChildList.emplace();
        }
        m_DynamicChildList->push_back({copy, templateIndex});
        // An active icon with no sort routine held starts one. An inactive icon, or one that still
        // holds a routine, sorts directly instead.
        if (!m_SortRoutine && sceneObject()->activeInHierarchy())
        {
            m_SortRoutine = StartRoutine(SortRoutine());
        }
        else
        {
            // Each new part sorts the list again, so that parts always stand in template order.
            SortListedParts();
        }
    }
    return copy;
}

void PmrItemIconBase::SortListedParts()
{
    if (!m_DynamicChildList)
    {
        return;
    }
    // Being stable, the sort leaves parts with equal indices in the order they were added. The
    // stored indices stay as they are and only the scene places are renumbered: 0, 4 and 9 give
    // places 0, 1 and 2, and a part added later with 5 still falls before the 9.
    std::stable_sort(m_DynamicChildList->begin(), m_DynamicChildList->end(), s_DynamicChildComparison);
    for (std::size_t index = 0; index < m_DynamicChildList->size(); ++index)
    {
        if (const Ref<Transform>& part = (*m_DynamicChildList)[index].target)
        {
            part->SetSiblingIndex(static_cast<int>(index));
        }
    }
}

Routine PmrItemIconBase::SortRoutine()
{
    SortListedParts();
    co_await NextFrame();
}

void PmrItemIconBase::OnDisable()
{
    // With the handle empty, the next part made after the icon is enabled again can start a
    // routine.
    m_SortRoutine = nullptr;
}

void PmrItemIconBase::SetChildActive(const std::string& index, bool active)
{
    // Only a part that is there: a destroyed one is not made again for this.
    if (const auto found = m_DynamicChildrenLookup.find(index); found != m_DynamicChildrenLookup.end() && found->second)
    {
        SetChildActive(GetChildTransform(index), active);
    }
}

void PmrItemIconBase::SetChildActive(const Ref<Transform>& child, bool active)
{
    // Compares the object's own flag, not its state in the hierarchy, so a change under a hidden
    // parent still takes effect.
    if (child && child->sceneObject()->activeSelf() != active)
    {
        child->sceneObject()->SetActive(active);
    }
}

const PmrSpriteMaterialData* PmrItemIconBase::GetSpriteMaterialData(std::string_view spriteName) const
{
    return m_SpriteMaterial ? m_SpriteMaterial->GetSpriteMaterialData(spriteName) : nullptr;
}

void PmrItemIconBase::Apply(const std::string& spriteMaterialGroupID, const std::string& spriteMaterialID,
                            const Ref<Image>& image)
{
    // An empty group name chooses the icon's own material set. A named group never falls back to
    // that set: without a group object the image is left as it is.
    if (spriteMaterialGroupID.empty())
    {
        if (m_SpriteMaterial)
        {
            m_SpriteMaterial->Apply(spriteMaterialID, image);
        }
        return;
    }
    if (m_SpriteMaterialGroup)
    {
        m_SpriteMaterialGroup->Apply(std::optional<std::string_view>(spriteMaterialGroupID), spriteMaterialID, image);
    }
}

} // namespace Palomir
