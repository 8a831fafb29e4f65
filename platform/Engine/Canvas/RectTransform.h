#pragma once

#include "Engine/Maths/Rect.h"
#include "Engine/Scenes/Transform.h"

#include <span>

namespace Engine
{

/// A transform that is a rectangle, placed by anchors in its parent's rectangle. Everything is computed when asked for,
/// so a child follows its parent's size at once. Under a plain transform the parent's rectangle is a point.
class RectTransform : public Transform
{
    PMR_DESCRIBED;

public:
    /// The object's transform, first replaced by a rect transform if it is a plain one.
    static Ref<RectTransform> Of(const Component& component);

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
    /// In the parent's local space.
    Rect GetAnchorBox() const;
    Vector2 GetAnchorPoint() const;
};

} // namespace Engine
