/*
 * Keeps a list of the enabled canvases, fits the root ones to the screen and finds the graphic
 * under a screen point. Pick goes through that list and searches down from each root canvas, while
 * nested canvases are met on the way down. LateUpdate refits the canvas and then runs the shared
 * canvas update.
 */
#include "Engine/Canvas/Canvas.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/LayoutRebuilder.h"

namespace Engine
{

PMR_REFLECT_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

PMR_REFLECT(Canvas, Behaviour)
{
    PMR_FIELD(sortingOrder);
    PMR_FIELD(scaleFactor);
    PMR_FIELD(pixelPerfect);
    PMR_FIELD(renderMode);
    PMR_FIELD(worldCamera);
    PMR_FIELD(overrideSorting);
    PMR_FIELD(sortingLayerName);
}

namespace
{

// Held weakly and in the order of enabling, which Pick relies on to settle equal sorting orders.
std::vector<Weak<Canvas>>& EnabledCanvases()
{
    return Immortal<std::vector<Weak<Canvas>>, Canvas>();
}

/// Children are in front of their parent, and later siblings in front of earlier ones.
Ref<Graphic> PickBelow(const Transform& node, Vector2 screenPoint)
{
    const Ref<Canvas> canvas = node.GetComponent<Canvas>();
    if (!node.sceneObject()->activeInHierarchy() || (canvas && !canvas->enabled()))
    {
        return nullptr;
    }
    // By index: a raycast filter may add children while the pick is under way.
    const std::vector<Ref<Transform>>& children = node.children();
    for (std::size_t i = children.size(); i-- > 0;)
    {
        // The list may also have shrunk during the pick. The index then counts down until it is in
        // range again.
        if (i >= children.size())
        {
            continue;
        }
        const Ref<Transform> child = children[i];
        if (Ref<Graphic> hit = child ? PickBelow(*child, screenPoint) : nullptr)
        {
            return hit;
        }
    }
    // Reached only when no child was hit, which is what puts children in front.
    const Ref<Graphic> graphic = node.GetComponent<Graphic>();
    return graphic && graphic->IsHitAt(screenPoint) ? graphic : nullptr;
}

} // namespace

Ref<Graphic> Canvas::Pick(Vector2 screenPoint)
{
    Ref<Graphic> front;
    int frontOrder = 0;
    // By index: a raycast filter may enable canvases while the pick is under way.
    const std::vector<Weak<Canvas>>& canvases = EnabledCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i)
    {
        const Ref<Canvas> canvas = canvases[i].Lock();
        // The comparison is strict, so a canvas of equal order is still searched and a hit there
        // replaces the earlier one. With orders 0, 5, 5 all hit, the third wins.
        if (!canvas || !canvas->isRoot() || (front && canvas->sortingOrder < frontOrder))
        {
            continue;
        }
        if (const Ref<Graphic> hit = PickBelow(*canvas->transform(), screenPoint))
        {
            front = hit;
            frontOrder = canvas->sortingOrder;
        }
    }
    return front;
}

void Canvas::OnEnable()
{
    EnabledCanvases().emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    RemoveFirst(EnabledCanvases(), this);
}

void Canvas::ForceUpdateCanvases()
{
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::LateUpdate()
{
    // Fitting comes first, so that the layouts are worked out for the current screen size.
    FitToScreen();
    CanvasUpdateRegistry::PerformUpdate();
}

bool Canvas::isRoot() const
{
    const Ref<Transform> parent = transform()->parent();
    // The search starts at the parent, since starting here would find this canvas itself.
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen()
{
    const Ref<RectTransform> area = RectTransform::Of(*this);
    if (!isRoot())
    {
        return;
    }
    const Environment& environment = Application::environment();
    const Vector2 screen(Vector2Int(environment.screenWidth, environment.screenHeight));
    area->pivot = {0.5f, 0.5f};
    // On a 1920 by 1080 screen with a scale factor of 2, the size is 960 by 540 and the scale 2,
    // which covers 1920 by 1080 world units centred on (960, 540).
    area->SetSize(screen / scaleFactor);
    area->setLocalScale(Vector3::one * scaleFactor);
    area->setPosition({screen.x / 2, screen.y / 2, 0});
}

} // namespace Engine
