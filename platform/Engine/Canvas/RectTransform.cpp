/*
 * Computes a rectangle's place and size on demand from its anchors, pivot and offsets, reading the
 * parent's rectangle each time. The setters run the same sums backwards and store only the
 * offsets. The lifecycle hooks mark the parent's layout when the object joins or leaves it.
 */
#include "Engine/Canvas/RectTransform.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Scenes/SceneObject.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine
{

PMR_REFLECT(RectTransform, Transform)
{
    PMR_FIELD(anchorMin);
    PMR_FIELD(anchorMax);
    PMR_FIELD(pivot);
    PMR_FIELD(anchoredPosition);
    PMR_FIELD(sizeDelta);
}

namespace
{

Vector2 PointIn(const Rect& rect, Vector2 fractions)
{
    return rect.position() + Vector2::Scale(rect.size(), fractions);
}

} // namespace

Ref<RectTransform> RectTransform::Of(const Component& component)
{
    return component.sceneObject()->GetOrAddComponent<RectTransform>();
}

RectTransform* RectTransform::AsRectOfAnyClass(Transform* transform)
{
    if (transform == nullptr)
    {
        return nullptr;
    }
    // Few classes of transform exist, so a short list searched in order serves. By identity: a class with several
    // records, when libraries are loaded apart, is cast once for each of them.
    using Kinds = std::vector<std::pair<const std::type_info*, bool>>;
    Kinds& kinds = Immortal<Kinds, RectTransform>();
    const std::type_info& type = typeid(*transform);
    for (const auto& [known, isRect] : kinds)
    {
        if (known == &type)
        {
            return isRect ? static_cast<RectTransform*>(transform) : nullptr;
        }
    }
    const bool isRect = dynamic_cast<RectTransform*>(transform) != nullptr;
    kinds.emplace_back(&type, isRect);
    return isRect ? static_cast<RectTransform*>(transform) : nullptr;
}

Vector3 RectTransform::localPosition() const
{
    // With both anchors at 0 in a parent that spans -100 to 100, the anchor point is -100, so an
    // anchored x of 30 gives a local x of -70.
    const Vector2 position = GetAnchorPoint() + anchoredPosition;
    return {position.x, position.y, Transform::localPosition().z};
}

void RectTransform::setLocalPosition(Vector3 position)
{
    anchoredPosition = Vector2(position.x, position.y) - GetAnchorPoint();
    // The base keeps only z. Its x and y stay zero, as localPosition() takes those from the
    // anchors.
    Transform::setLocalPosition({0, 0, position.z});
}

Rect RectTransform::rect() const
{
    // Anchors at 0.25 and 0.75 in a parent 200 wide make a box of 100. A sizeDelta of -20 leaves
    // 80, and a pivot of 0.5 puts the left edge at -40.
    const Vector2 size = GetAnchorBox().size() + sizeDelta;
    return {-Vector2::Scale(size, pivot), size};
}

void RectTransform::SetSize(Vector2 size)
{
    sizeDelta = size - GetAnchorBox().size();
}

void RectTransform::GetWorldCorners(std::span<Vector3, 4> corners) const
{
    const Rect local = rect();
    corners[0] = TransformPoint({local.xMin(), local.yMin(), 0});
    corners[1] = TransformPoint({local.xMin(), local.yMax(), 0});
    corners[2] = TransformPoint({local.xMax(), local.yMax(), 0});
    corners[3] = TransformPoint({local.xMax(), local.yMin(), 0});
}

void RectTransform::Stretch()
{
    // The pivot can stay as it is: with no offset it lies at the same fraction of both rectangles,
    // so they coincide.
    anchorMin = Vector2::zero;
    anchorMax = Vector2::one;
    anchoredPosition = Vector2::zero;
    sizeDelta = Vector2::zero;
}

void RectTransform::NotifyActivityChanged()
{
    // The layout around the object, not its own: a group that is enabled with its object decides for itself whether
    // that lays its children out again.
    CanvasUpdateRegistry::MarkLayoutForRebuild(parent().As<RectTransform>());
}

void RectTransform::SyncLifecycle()
{
    // The flag is set even when the object is inactive, so this marks at most once; later changes
    // of activity are left to NotifyActivityChanged.
    if (!std::exchange(m_HasJoined, true) && sceneObject()->activeInHierarchy())
    {
        CanvasUpdateRegistry::MarkLayoutForRebuild(parent().As<RectTransform>());
    }
}

Rect RectTransform::GetAnchorBox() const
{
    const Ref<RectTransform> container = parent().As<RectTransform>();
    // Asking the parent for its rectangle climbs on through its own parents, up to the first that
    // is no rectangle. There the area is empty, so the anchors have no effect and sizeDelta is the
    // whole size.
    const Rect area = container ? container->rect() : Rect::zero;
    const Vector2 corner = PointIn(area, anchorMin);
    return {corner, PointIn(area, anchorMax) - corner};
}

Vector2 RectTransform::GetAnchorPoint() const
{
    return PointIn(GetAnchorBox(), pivot);
}

} // namespace Engine
