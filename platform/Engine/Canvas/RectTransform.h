#pragma once

#include "Engine/Maths/Rect.h"
#include "Engine/Scenes/Transform.h"

#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

namespace Engine
{

class Component;
class ILayoutController;
class ILayoutElement;
class ILayoutGroup;
class ILayoutIgnorer;
class LayoutElement;
class RectTransform;

/// What the layout found among the live components and the children of one object, kept by its rect transform so that
/// a layout pass need not look again. It is good while the object's structure version stays what it was made at.
struct LayoutLookup
{
    /// A live component with a part in layouts, with the casts that part needs made once.
    struct Entry
    {
        Component* component = nullptr;
        std::uint8_t roles = 0; ///< `LayoutUtility::LayoutRole` bits.
        std::uint32_t slot = 0; ///< Its index among the object's components when found.
        ILayoutElement* element = nullptr;
        ILayoutController* controller = nullptr;
        ILayoutGroup* group = nullptr;
        ILayoutIgnorer* ignorer = nullptr;
        const LayoutElement* settings = nullptr;
    };
    /// A child that is a rect transform, with its index among the children and its own lookup. That stays good while
    /// this one does, as a change to a child counts as one to its parent.
    struct Child
    {
        RectTransform* rect = nullptr;
        const LayoutLookup* lookup = nullptr;
        /// The child's one live layout component when that is a `LayoutElement`, whose fields then give its sizes.
        const LayoutElement* onlySettings = nullptr;
        std::uint32_t slot = 0;
        bool isActive = false; ///< In the hierarchy.
    };

    std::vector<Entry> components; ///< In the object's order.
    std::vector<Child> children;   ///< In the children's order.
    std::uint8_t liveRoles = 0;    ///< The roles of all the live components together.
    std::uint8_t childRoles = 0;   ///< The same of all the active children together.
    const void* owner = nullptr;   ///< The object it was made for.
    std::uint64_t version = 0;
    bool isMade = false;
};

namespace LayoutUtility
{
/// The object's lookup, made again first when the object has changed since.
const LayoutLookup& LookUp(const RectTransform& rect);
} // namespace LayoutUtility

/// A transform that is a rectangle, placed by anchors in its parent's rectangle. Everything is computed when asked for,
/// so a child follows its parent's size at once. Under a plain transform the parent's rectangle is a point.
class RectTransform : public Transform
{
    PMR_DESCRIBED;

public:
    /// The object's transform, first replaced by a rect transform if it is a plain one.
    static Ref<RectTransform> Of(const Component& component);
    /// The transform as a rect transform, or null when it is none (or null). Whether a class of transform is one is
    /// found once, so that the marks made on every change of a text or a layout input cast nothing.
    static RectTransform* AsRect(Transform* transform)
    {
        if (transform != nullptr && &typeid(*transform) == &typeid(RectTransform))
        {
            return static_cast<RectTransform*>(transform);
        }
        return AsRectOfAnyClass(transform);
    }

    /// The corners of the anchor box, as fractions of the parent's rectangle.
    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    /// The point that is the local origin, as fractions of this rectangle.
    Vector2 pivot = {0.5f, 0.5f};
    /// From the pivot's place in the anchor box to the pivot.
    Vector2 anchoredPosition;
    /// This rectangle's size less that of the anchor box.
    Vector2 sizeDelta = {100, 100};

    Vector3 localPosition() const override;
    void setLocalPosition(Vector3 position) override;

    /// In local space.
    Rect rect() const;
    /// Changes `sizeDelta`, and keeps the anchors.
    void SetSize(Vector2 size);
    /// Anchors it to the whole of its parent, with no margin.
    void Stretch();

    /// The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(std::span<Vector3, 4> corners) const;

private:
    friend const LayoutLookup& LayoutUtility::LookUp(const RectTransform& rect);

    static RectTransform* AsRectOfAnyClass(Transform* transform);

    /// Marks the layout that the object joins or leaves.
    void NotifyActivityChanged() override;
    /// Put on an object that is live already, as when a plain transform is replaced, it joins the layout around it.
    void SyncLifecycle() override;

    /// In the parent's local space.
    Rect GetAnchorBox() const;
    Vector2 GetAnchorPoint() const;

    mutable LayoutLookup m_LayoutLookup; ///< Run-time state: not cloned.
    bool m_HasJoined = false;            ///< Whether it has been told of its object's state once.
};

} // namespace Engine
