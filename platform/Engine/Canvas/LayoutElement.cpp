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

bool IsLive(const Component& component, std::uint8_t roles)
{
    return (roles & k_IsBehaviour) == 0 || static_cast<const Behaviour&>(component).isActiveAndEnabled();
}

float GetLayoutProperty(const RectTransform& rect, float (ILayoutElement::*property)() const,
                        float LayoutElement::* field, float fallback)
{
    float result = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const Ref<Component>& component : rect.sceneObject()->components())
    {
        const std::uint8_t roles = RolesOf(*component);
        if ((roles & (k_IsLayoutElement | k_IsLayoutSettings)) == 0 || !IsLive(*component, roles))
        {
            continue;
        }
        float value = -1;
        int elementPriority = 0;
        if ((roles & k_IsLayoutElement) != 0)
        {
            const auto* element = dynamic_cast<const ILayoutElement*>(component.Get());
            value = (element->*property)();
            elementPriority = element->layoutPriority();
        }
        else
        {
            const auto* settings = static_cast<const LayoutElement*>(component.Get());
            value = settings->*field;
            elementPriority = settings->layoutPriority;
        }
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
    float values[3] = {0, 0, 0};
    int priorities[3] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                         std::numeric_limits<int>::min()};
    for (const Ref<Component>& component : rect.sceneObject()->components())
    {
        const std::uint8_t roles = RolesOf(*component);
        if ((roles & (k_IsLayoutElement | k_IsLayoutSettings)) == 0 || !IsLive(*component, roles))
        {
            continue;
        }
        float given[3];
        int priority = 0;
        if ((roles & k_IsLayoutSettings) != 0)
        {
            const auto* settings = static_cast<const LayoutElement*>(component.Get());
            given[0] = axis == 0 ? settings->minWidth : settings->minHeight;
            given[1] = axis == 0 ? settings->preferredWidth : settings->preferredHeight;
            given[2] = axis == 0 ? settings->flexibleWidth : settings->flexibleHeight;
            priority = settings->layoutPriority;
        }
        else
        {
            const auto* element = dynamic_cast<const ILayoutElement*>(component.Get());
            given[0] = axis == 0 ? element->minWidth() : element->minHeight();
            given[1] = axis == 0 ? element->preferredWidth() : element->preferredHeight();
            given[2] = axis == 0 ? element->flexibleWidth() : element->flexibleHeight();
            priority = element->layoutPriority();
        }
        for (int i = 0; i < 3; ++i)
        {
            if (given[i] < 0)
            {
                continue;
            }
            if (priority > priorities[i])
            {
                values[i] = given[i];
                priorities[i] = priority;
            }
            else if (priority == priorities[i])
            {
                values[i] = std::max(values[i], given[i]);
            }
        }
    }
    min = values[0];
    preferred = std::max(values[0], values[1]);
    flexible = values[2];
}

bool IsIgnoringLayout(const RectTransform& rect)
{
    for (const Ref<Component>& component : rect.sceneObject()->components())
    {
        const std::uint8_t roles = RolesOf(*component);
        if ((roles & (k_IsLayoutIgnorer | k_IsLayoutSettings)) == 0 || !IsLive(*component, roles))
        {
            continue;
        }
        if ((roles & k_IsLayoutSettings) != 0 ? static_cast<const LayoutElement*>(component.Get())->ignoreLayout
                                              : dynamic_cast<const ILayoutIgnorer*>(component.Get())->ignoreLayout())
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
