/*
 * Answers what an object's components say about its layout: its min, preferred and flexible sizes,
 * and whether it stays out of its parent's layout. Questions go through `LookUp`, which keeps a
 * list of live layout components and rect children on the rect itself and has `Make` refill it
 * when the object's structure version moves. `Make` sorts components by the role bits of `RolesOf`
 * and looks up the children in turn. The size readers walk that list and settle between components
 * by priority. The lookup caches who takes part, not what they answer.
 */
#include "Engine/Canvas/LayoutElement.h"

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <limits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine
{

namespace LayoutUtility
{

// Found with `dynamic_cast` once per class and then remembered, since the answer depends on the
// class alone. A class that matches none of the interfaces is remembered as 0 too, so it is not
// cast again.
std::uint8_t RolesOf(const Component& component)
{
    // Few classes of component take part, so a short list searched in order serves.
    static std::vector<std::pair<const std::type_info*, std::uint8_t>> s_Roles;
    const std::type_info& type = typeid(component);
    // By identity first; equal classes can have several records when libraries are loaded apart.
    for (const auto& [known, roles] : s_Roles)
    {
        if (known == &type)
        {
            return roles;
        }
    }
    for (auto& [known, roles] : s_Roles)
    {
        if (*known == type)
        {
            // The entry takes over this record's address, so the next component with the same
            // record matches by identity in the first loop.
            known = &type;
            return roles;
        }
    }
    std::uint8_t roles = 0;
    roles |= dynamic_cast<const Behaviour*>(&component) ? k_IsBehaviour : 0;
    roles |= dynamic_cast<const ILayoutElement*>(&component) ? k_IsLayoutElement : 0;
    roles |= dynamic_cast<const ILayoutController*>(&component) ? k_IsLayoutController : 0;
    roles |= dynamic_cast<const ILayoutGroup*>(&component) ? k_IsLayoutGroup : 0;
    roles |= dynamic_cast<const ILayoutIgnorer*>(&component) ? k_IsLayoutIgnorer : 0;
    roles |= dynamic_cast<const LayoutElement*>(&component) ? k_IsLayoutSettings : 0;
    s_Roles.emplace_back(&type, roles);
    return roles;
}

// `roles` must be what `RolesOf` gave for this same component: the behaviour bit is what makes the
// `static_cast` valid.
bool IsLive(const Component& component, std::uint8_t roles)
{
    return (roles & k_IsBehaviour) == 0 || static_cast<const Behaviour&>(component).isActiveAndEnabled();
}

namespace
{

/// Collects the live layout components and the rect-transform children of the object.
void Make(LayoutLookup& lookup, const RectTransform& rect, const SceneObject& object)
{
    lookup.components.clear();
    lookup.children.clear();
    lookup.liveRoles = 0;
    lookup.childRoles = 0;
    const std::vector<Ref<Component>>& components = object.components();
    for (std::size_t slot = 0; slot < components.size(); ++slot)
    {
        Component& component = *components[slot];
        const std::uint8_t roles = RolesOf(component);
        // Being a behaviour alone is no part in the layout, so that bit is masked out: roles of 1
        // are skipped, while 33 (a behaviour with settings) stays if it is live.
        if ((roles & ~k_IsBehaviour) == 0 || !IsLive(component, roles))
        {
            continue;
        }
        LayoutLookup::Entry& entry = lookup.components.emplace_back();
        entry.component = &component;
        entry.roles = roles;
        entry.slot = static_cast<std::uint32_t>(slot);
        // The bits say that a cast succeeds, not where the interface lies in this object, so the
        // cast is made here once and the readers use the stored pointer.
        entry.element = (roles & k_IsLayoutElement) != 0 ? dynamic_cast<ILayoutElement*>(&component) : nullptr;
        entry.controller = (roles & k_IsLayoutController) != 0 ? dynamic_cast<ILayoutController*>(&component) : nullptr;
        entry.group = (roles & k_IsLayoutGroup) != 0 ? dynamic_cast<ILayoutGroup*>(&component) : nullptr;
        entry.ignorer = (roles & k_IsLayoutIgnorer) != 0 ? dynamic_cast<ILayoutIgnorer*>(&component) : nullptr;
        entry.settings = (roles & k_IsLayoutSettings) != 0 ? static_cast<const LayoutElement*>(&component) : nullptr;
        lookup.liveRoles |= roles;
    }
    const std::vector<Ref<Transform>>& children = rect.children();
    for (std::size_t slot = 0; slot < children.size(); ++slot)
    {
        if (auto* const child = dynamic_cast<RectTransform*>(children[slot].Get()))
        {
            // The child's lookup is brought up to date first, which recurses down the tree. `own`
            // lies in the child's rect, so the pointer stored below sees later refreshes in place.
            const LayoutLookup& own = LookUp(*child);
            const bool isActive = child->sceneObject()->activeInHierarchy();
            // Set when a `LayoutElement` is the child's one live layout component, which lets a
            // group read its fields without the general merge. A second component, or a further
            // role on the same one, leaves it null.
            const LayoutElement* const onlySettings =
                own.components.size() == 1 && own.components[0].roles == (k_IsBehaviour | k_IsLayoutSettings)
                    ? own.components[0].settings
                    : nullptr;
            lookup.children.push_back({child, &own, onlySettings, static_cast<std::uint32_t>(slot), isActive});
            lookup.childRoles |= isActive ? own.liveRoles : 0;
        }
    }
    lookup.owner = &object;
    lookup.version = object.structureVersion();
    lookup.isMade = true;
}

} // namespace

} // namespace LayoutUtility

// The reference is to the cache inside the rect, so a later call for the same rect can refill it
// under the caller. The owner is compared as well as the version, since two objects can have the
// same version number.
const LayoutLookup& LayoutUtility::LookUp(const RectTransform& rect)
{
    LayoutLookup& lookup = rect.m_LayoutLookup;
    const SceneObject& object = *rect.sceneObject();
    if (!lookup.isMade || lookup.owner != &object || lookup.version != object.structureVersion())
    {
        Make(lookup, rect, object);
    }
    return lookup;
}

namespace LayoutUtility
{

float GetLayoutProperty(const RectTransform& rect, float (ILayoutElement::*property)() const,
                        float (LayoutElement::*field)() const, float fallback)
{
    float result = fallback;
    int priority = std::numeric_limits<int>::min();
    // By index: a getter that changed the object would have the lookup made again.
    const std::vector<LayoutLookup::Entry>& entries = LookUp(rect).components;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        // A copy, since the calls below could have the list refilled while the entry is in use.
        const LayoutLookup::Entry entry = entries[i];
        if ((entry.roles & (k_IsLayoutElement | k_IsLayoutSettings)) == 0)
        {
            continue;
        }
        float value = -1;
        int elementPriority = 0;
        if (entry.element != nullptr)
        {
            value = (entry.element->*property)();
            elementPriority = entry.element->layoutPriority();
        }
        else
        {
            value = (entry.settings->*field)();
            elementPriority = entry.settings->layoutPriority();
        }
        // No say on this size, so its priority does not count either: with -1 at priority 2, and
        // 30 and 50 at priority 1, the result is 50.
        if (value < 0)
        {
            continue;
        }
        if (elementPriority > priority)
        {
            result = value;
            priority = elementPriority;
        }
        else if (elementPriority == priority)
        {
            result = std::max(result, value);
        }
    }
    return result;
}

void GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible)
{
    GetSizes(LookUp(rect), axis, min, preferred, flexible);
}

namespace
{

/// Takes a given size into the result of its kind: a higher priority replaces it, an equal one keeps the larger.
[[gnu::always_inline]] inline void Merge(float given, int priority, float& value, int& best)
{
    if (given < 0)
    {
        return;
    }
    if (priority > best)
    {
        value = given;
        best = priority;
    }
    else if (priority == best)
    {
        value = std::max(value, given);
    }
}

} // namespace

// Each of the three sizes keeps its own best priority, so they can come from different components:
// one at priority 2 giving min 10 and preferred -1, with one at priority 1 giving min 40 and
// preferred 80, comes to min 10 and preferred 80.
void GetSizes(const LayoutLookup& lookup, int axis, float& min, float& preferred, float& flexible)
{
    constexpr int k_None = std::numeric_limits<int>::min();
    float values[3] = {0, 0, 0};
    int priorities[3] = {k_None, k_None, k_None};
    // By index, reading each entry as it comes: a getter that changed the object would have the lookup made again.
    const std::vector<LayoutLookup::Entry>& entries = lookup.components;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const std::uint8_t roles = entries[i].roles;
        float given[3];
        int priority = 0;
        if ((roles & k_IsLayoutSettings) != 0)
        {
            const LayoutElement* const settings = entries[i].settings;
            given[0] = axis == 0 ? settings->minWidth() : settings->minHeight();
            given[1] = axis == 0 ? settings->preferredWidth() : settings->preferredHeight();
            given[2] = axis == 0 ? settings->flexibleWidth() : settings->flexibleHeight();
            priority = settings->layoutPriority();
        }
        else if ((roles & k_IsLayoutElement) != 0)
        {
            const ILayoutElement* const element = entries[i].element;
            given[0] = axis == 0 ? element->minWidth() : element->minHeight();
            given[1] = axis == 0 ? element->preferredWidth() : element->preferredHeight();
            given[2] = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
            priority = element->layoutPriority();
        }
        else
        {
            continue;
        }
        Merge(given[0], priority, values[0], priorities[0]);
        Merge(given[1], priority, values[1], priorities[1]);
        Merge(given[2], priority, values[2], priorities[2]);
    }
    min = values[0];
    // The two may come from different components, so a min of 100 can meet a preferred of 80; the
    // preferred is then raised to 100.
    preferred = std::max(values[0], values[1]);
    flexible = values[2];
}

bool IsIgnoringLayout(const RectTransform& rect)
{
    return IsIgnoringLayout(LookUp(rect));
}

bool IsIgnoringLayout(const LayoutLookup& lookup)
{
    // With neither role among the live components there is nothing to ask, so the walk is skipped.
    if ((lookup.liveRoles & (k_IsLayoutIgnorer | k_IsLayoutSettings)) == 0)
    {
        return false;
    }
    const std::vector<LayoutLookup::Entry>& entries = lookup.components;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        const LayoutLookup::Entry& entry = entries[i];
        // One component that says so is enough; priority plays no part here.
        if (entry.settings != nullptr ? entry.settings->ignoreLayout()
                                      : entry.ignorer != nullptr && entry.ignorer->ignoreLayout())
        {
            return true;
        }
    }
    return false;
}

float GetMinWidth(const RectTransform& rect)
{
    return GetLayoutProperty(rect, &ILayoutElement::minWidth, &LayoutElement::minWidth, 0);
}
float GetMinHeight(const RectTransform& rect)
{
    return GetLayoutProperty(rect, &ILayoutElement::minHeight, &LayoutElement::minHeight, 0);
}

float GetPreferredWidth(const RectTransform& rect)
{
    // Both are settled by priority on their own, so the preferred can come out below the min and
    // is raised to it, as in `GetSizes`.
    return std::max(GetMinWidth(rect),
                    GetLayoutProperty(rect, &ILayoutElement::preferredWidth, &LayoutElement::preferredWidth, 0));
}

float GetPreferredHeight(const RectTransform& rect)
{
    return std::max(GetMinHeight(rect),
                    GetLayoutProperty(rect, &ILayoutElement::preferredHeight, &LayoutElement::preferredHeight, 0));
}

float GetFlexibleWidth(const RectTransform& rect)
{
    return GetLayoutProperty(rect, &ILayoutElement::flexibleWidth, &LayoutElement::flexibleWidth, 0);
}

float GetFlexibleHeight(const RectTransform& rect)
{
    return GetLayoutProperty(rect, &ILayoutElement::flexibleHeight, &LayoutElement::flexibleHeight, 0);
}

float GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}

float GetPreferredSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}

float GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace LayoutUtility

} // namespace Engine
