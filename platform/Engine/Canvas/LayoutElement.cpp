#include "Engine/Canvas/LayoutElement.h"

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Engine
{

namespace LayoutUtility
{

namespace
{

bool IsLive(const Component& component)
{
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

} // namespace

float GetLayoutProperty(const RectTransform& rect, float (ILayoutElement::*property)() const,
                        float LayoutElement::* field, float fallback)
{
    float result = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const Ref<Component>& component : rect.sceneObject()->components())
    {
        if (!IsLive(*component))
        {
            continue;
        }
        float value = -1;
        int elementPriority = 0;
        if (const auto* element = dynamic_cast<const ILayoutElement*>(component.Get()))
        {
            value = (element->*property)();
            elementPriority = element->layoutPriority();
        }
        else if (const auto* settings = dynamic_cast<const LayoutElement*>(component.Get()))
        {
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

bool IsIgnoringLayout(const RectTransform& rect)
{
    for (const Ref<Component>& component : rect.sceneObject()->components())
    {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.Get());
        const auto* settings = dynamic_cast<const LayoutElement*>(component.Get());
        if ((ignorer || settings) && IsLive(*component) && (ignorer ? ignorer->ignoreLayout() : settings->ignoreLayout))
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
