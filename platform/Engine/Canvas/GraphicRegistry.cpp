/*
 * Answers which graphics a canvas draws, and in what order, by walking the hierarchy afresh on
 * each call. Both queries share `VisitGraphics`, so a graphic's depth equals its index in the
 * canvas's list. Nothing is cached, so each call costs a walk.
 */
#include "Engine/Canvas/GraphicRegistry.h"

#include "Base/Callbacks/FunctionRef.h"

namespace Engine
{

namespace
{

/// Visits the graphics of `canvas` below `node` in drawing order until `visit` answers true.
bool VisitGraphics(const Canvas& canvas, const Transform& node, FunctionRef<bool(Graphic&)> visit)
{
    if (!node.sceneObject()->activeInHierarchy())
    {
        return false;
    }
    const Ref<Canvas> own = node.GetComponent<Canvas>();
    // The canvas being asked about passes on its own node. Another one ends the branch even when
    // disabled, so its graphics do not fall to the outer canvas.
    if (own && own.Get() != &canvas)
    {
        return false;
    }
    const Ref<Graphic> graphic = node.GetComponent<Graphic>();
    // A disabled graphic is passed over, but its children are still visited.
    if (graphic && graphic->enabled() && visit(*graphic))
    {
        return true;
    }
    const std::vector<Ref<Transform>>& children = node.children();
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        const Ref<Transform> child = children[i];
        if (child && VisitGraphics(canvas, *child, visit))
        {
            return true;
        }
    }
    return false;
}

} // namespace

void GraphicRegistry::GetGraphicsForCanvas(const Canvas& canvas, std::vector<Ref<Graphic>>& graphics)
{
    graphics.clear();
    if (!canvas.isActiveAndEnabled())
    {
        return;
    }
    VisitGraphics(canvas, *canvas.transform(), [&](Graphic& graphic) {
        graphics.emplace_back(&graphic);
        return false;
    });
}

int GraphicRegistry::GetDepth(const Graphic& graphic)
{
    if (!graphic.isActiveAndEnabled())
    {
        return -1;
    }
    const Ref<Canvas> canvas = graphic.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->isActiveAndEnabled())
    {
        return -1;
    }
    int depth = 0;
    const bool found = VisitGraphics(*canvas, *canvas->transform(), [&](Graphic& visited) {
        if (&visited == &graphic)
        {
            return true;
        }
        // Counts the graphics drawn before this one. With a parent, a disabled first child and an
        // enabled second child, the second child gets depth 1.
        ++depth;
        return false;
    });
    return found ? depth : -1;
}

} // namespace Engine
