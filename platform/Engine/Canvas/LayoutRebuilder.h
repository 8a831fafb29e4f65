#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/SceneObject.h"

#include <cstdint>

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

/// What a mark of a rectangle's layout last found when it had nothing to queue, kept by whoever marks the same
/// rectangle again and again (a text on each change), so that the next mark answers at once while the rectangle's
/// object and its parent's are as they were. A parent that changes goes unseen by those, so the owner forgets the memo
/// then, and whenever it stops being live (it is not told of a new parent while its object is inactive).
struct LayoutMarkMemo
{
    /// Whether a mark of the rectangle of that object would still find nothing to queue. That depends only on the
    /// rectangle's own controllers and on whether its parent is a rectangle with a live group, and the structure
    /// versions of the two objects say when either may have changed. The parent's object is kept whatever its
    /// transform: a plain one replaced by a rectangle tells the children nothing, but counts on its object.
    bool FindsNothing(const SceneObject& object) const
    {
        return isKnown && version == object.structureVersion() &&
               (container == nullptr || container->structureVersion() == containerVersion);
    }
    void Forget() { *this = {}; }

    bool isKnown = false;
    std::uint64_t version = 0;              ///< Of the rectangle's object.
    const SceneObject* container = nullptr; ///< The parent's object, if it has a parent.
    std::uint64_t containerVersion = 0;     ///< Of the container.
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
    /// The same for a rectangle that is not destroyed; with a memo of the rectangle's last mark, which it keeps up to
    /// date.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void MarkLayoutForRebuild(RectTransform& rect, LayoutMarkMemo& memo);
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
