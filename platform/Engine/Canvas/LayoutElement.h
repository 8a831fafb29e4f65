#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"

#include <utility>

namespace Engine
{

class LayoutElement;

/// Sets a layout input and answers whether it changed, so that its owner marks the layout only then. NaN is never equal
/// to itself, so setting NaN again counts as a change.
template <class T, class U>
bool SetLayoutInput(T& field, U&& value)
{
    if (field == value)
    {
        return false;
    }
    field = std::forward<U>(value);
    return true;
}

/// Something that tells a layout group how large it would be: the least size it can take, the size it would like,
/// and its share of any space beyond the preferred sizes. A negative value means it has no say on that size. Its inputs
/// are worked out before they are read, horizontally first, children before their parents.
class ILayoutElement : public virtual Object
{
public:
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;

    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    /// Among the elements on one object, the ones of the highest priority that have a say decide.
    virtual int layoutPriority() const = 0;
};

/// Something that places and sizes rectangles: its own or its children's. Told after all inputs of the axis are known,
/// horizontally first, parents before their children.
class ILayoutController : public virtual Object
{
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that places its children, and so is rebuilt from the outermost group of a nest of them.
class ILayoutGroup : public ILayoutController
{
};

/// Something that takes its object out of its parent's layout.
class ILayoutIgnorer : public virtual Object
{
public:
    virtual bool ignoreLayout() const = 0;
};

/// Reads the layout sizes of an object from its live layout elements. Axis 0 is horizontal, 1 vertical.
namespace LayoutUtility
{

float GetMinSize(const RectTransform& rect, int axis);
/// At least the min size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);

/// The value of the highest-priority live elements that give one (0 or more), the largest among equals; else
/// `fallback`. A `LayoutElement` gives its field, at its priority.
float GetLayoutProperty(const RectTransform& rect, float (ILayoutElement::*property)() const,
                        float (LayoutElement::*field)() const, float fallback);

/// The min (0 by default), preferred (at least the min) and flexible (0 by default) sizes on the axis, in one look at
/// the object's components.
void GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible);
/// The same from a lookup that is known to be good.
void GetSizes(const LayoutLookup& lookup, int axis, float& min, float& preferred, float& flexible);

/// What a component is to the layout, as bits, found once for each class of component.
enum LayoutRole : std::uint8_t
{
    k_IsBehaviour = 1,
    k_IsLayoutElement = 2, ///< An `ILayoutElement`.
    k_IsLayoutController = 4,
    k_IsLayoutGroup = 8,
    k_IsLayoutIgnorer = 16,
    k_IsLayoutSettings = 32, ///< A `LayoutElement`.
};
std::uint8_t RolesOf(const Component& component);
/// Not a behaviour, or one that is active and enabled.
bool IsLive(const Component& component, std::uint8_t roles);

/// Whether a live component on the object takes it out of layouts.
bool IsIgnoringLayout(const RectTransform& rect);
bool IsIgnoringLayout(const LayoutLookup& lookup);

} // namespace LayoutUtility

} // namespace Engine
