#pragma once

#include "Engine/Canvas/RectTransform.h"

namespace Engine
{

/// The stages of a canvas update, in their order.
enum class CanvasUpdate : std::int32_t
{
    Prelayout = 0,
    Layout = 1,
    PostLayout = 2,
    PreRender = 3,
    LatePreRender = 4,
};

/// Something rebuilt in the render stages of a canvas update.
class ICanvasElement : public virtual Object
{
public:
    virtual void Rebuild(CanvasUpdate stage) = 0;
    /// After every stage of the update.
    virtual void GraphicUpdateComplete() {}
};

/// The queue of rectangles whose layout must be worked out again, and of elements to rebuild before drawing. The
/// update runs once a frame, after the behaviours' late update, and whenever it is forced.
class CanvasUpdateRegistry
{
public:
    /// Whether the layout queue is being worked through. What marks a layout during it waits a frame.
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    /// Queues the outermost layout group of the nest the rectangle is in, or the rectangle itself when it controls
    /// its own layout; nothing otherwise. Queued once until rebuilt.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    /// Queues an element for the pre-render and late pre-render stages of the next update.
    static void RegisterCanvasElementForGraphicRebuild(const Ref<ICanvasElement>& element);
    static void UnRegisterCanvasElementForRebuild(const ICanvasElement& element);

    /// Works through the layout queue, then gives the queued elements the pre-render and late pre-render stages.
    static void PerformUpdate();

    /// Works out the layout of the rectangle and everything it controls now: every layout input horizontally (children
    /// first), the horizontal placement (parents first), then the same vertically.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect);
};

} // namespace Engine
