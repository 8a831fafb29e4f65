#include "Engine/Canvas/LayoutRebuilder.h"

#include "Base/Objects/Lifetime.h"
#include "Base/ScopeExit.h"
#include "Engine/Canvas/LayoutElement.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace Engine
{

namespace
{

struct Queues
{
    std::vector<Weak<RectTransform>> layout;
    std::vector<Weak<ICanvasElement>> graphics;
    // Swapped with the queues while they are worked through, so that what is queued meanwhile waits its turn.
    std::vector<Weak<RectTransform>> layoutWork;
    std::vector<Weak<ICanvasElement>> graphicsWork;
    bool isRebuildingLayout = false;
    bool isRebuildingGraphics = false;
};

Queues& TheQueues()
{
    return Immortal<Queues, CanvasUpdateRegistry>();
}

template <class T>
constexpr std::uint8_t RoleOf()
{
    if constexpr (std::is_same_v<T, ILayoutElement>)
    {
        return LayoutUtility::k_IsLayoutElement;
    }
    else if constexpr (std::is_same_v<T, ILayoutGroup>)
    {
        return LayoutUtility::k_IsLayoutGroup;
    }
    else
    {
        return LayoutUtility::k_IsLayoutController;
    }
}

template <class T>
bool HasLive(const RectTransform& rect)
{
    return (LayoutUtility::LookUp(rect).liveRoles & RoleOf<T>()) != 0;
}

template <class T>
T* CastOf(const LayoutLookup::Entry& entry)
{
    if constexpr (std::is_same_v<T, ILayoutElement>)
    {
        return entry.element;
    }
    else if constexpr (std::is_same_v<T, ILayoutGroup>)
    {
        return entry.group;
    }
    else
    {
        return entry.controller;
    }
}

/// Calls `call` with each live component of the role, in order. While the calls leave the object as it was, from its
/// lookup; after one that changes it, on from the live list, by index, as a call may add or remove components.
template <class T, std::uint8_t Skipped = 0, class Call>
void ForEachLive(const RectTransform& rect, Call call)
{
    const SceneObject& object = *rect.sceneObject();
    const LayoutLookup& lookup = LayoutUtility::LookUp(rect);
    const std::uint64_t version = lookup.version;
    std::size_t next = 0;
    for (std::size_t i = 0; i < lookup.components.size(); ++i)
    {
        const LayoutLookup::Entry& entry = lookup.components[i];
        if ((entry.roles & RoleOf<T>()) == 0 || (entry.roles & Skipped) != 0)
        {
            continue;
        }
        next = entry.slot + 1;
        const Ref<Component> component(entry.component);
        if (component)
        {
            call(*CastOf<T>(entry));
        }
        if (object.structureVersion() != version)
        {
            break;
        }
    }
    if (object.structureVersion() == version)
    {
        return;
    }
    const std::vector<Ref<Component>>& components = object.components();
    for (std::size_t i = next; i < components.size(); ++i)
    {
        const std::uint8_t roles = LayoutUtility::RolesOf(*components[i]);
        if ((roles & RoleOf<T>()) == 0 || (roles & Skipped) != 0 || !LayoutUtility::IsLive(*components[i], roles))
        {
            continue;
        }
        const Ref<Component> component = components[i];
        call(*dynamic_cast<T*>(component.Get()));
    }
}

/// Calls `call` with each child that is a rect transform, in order; as `ForEachLive`, on from the live list once a
/// call has changed the children.
template <class Call>
void ForEachRectChild(const RectTransform& rect, Call call)
{
    const SceneObject& object = *rect.sceneObject();
    const LayoutLookup& lookup = LayoutUtility::LookUp(rect);
    const std::uint64_t version = lookup.version;
    std::size_t next = rect.children().size();
    for (std::size_t i = 0; i < lookup.children.size(); ++i)
    {
        const LayoutLookup::Child child = lookup.children[i];
        const Ref<RectTransform> held(child.rect);
        if (held)
        {
            call(*held);
        }
        if (object.structureVersion() != version)
        {
            next = child.slot + 1;
            break;
        }
    }
    if (object.structureVersion() == version)
    {
        return;
    }
    const std::vector<Ref<Transform>>& children = rect.children();
    for (std::size_t i = next; i < children.size(); ++i)
    {
        if (const Ref<RectTransform> child = children[i].As<RectTransform>())
        {
            call(*child);
        }
    }
}

/// Children first, and into the children only of a layout group.
void CalculateInputs(const RectTransform& rect, void (ILayoutElement::*calculate)())
{
    const SceneObject& object = *rect.sceneObject();
    if (!object.activeInHierarchy())
    {
        return;
    }
    // Into the children only when one of them has something to work out: an element, or a group of its own.
    const LayoutLookup& lookup = LayoutUtility::LookUp(rect);
    if ((lookup.liveRoles & LayoutUtility::k_IsLayoutGroup) != 0 &&
        (lookup.childRoles & (LayoutUtility::k_IsLayoutElement | LayoutUtility::k_IsLayoutGroup)) != 0)
    {
        ForEachRectChild(rect, [calculate](const RectTransform& child) { CalculateInputs(child, calculate); });
    }
    ForEachLive<ILayoutElement>(rect, [calculate](ILayoutElement& element) { (element.*calculate)(); });
}

/// Parents first: the object's own size before the placement of its children.
void ControlLayout(const RectTransform& rect, void (ILayoutController::*control)())
{
    const SceneObject& object = *rect.sceneObject();
    if (!object.activeInHierarchy() || !HasLive<ILayoutController>(rect))
    {
        return;
    }
    ForEachLive<ILayoutController, LayoutUtility::k_IsLayoutGroup>(
        rect, [control](ILayoutController& controller) { (controller.*control)(); });
    ForEachLive<ILayoutGroup>(rect, [control](ILayoutGroup& group) { (group.*control)(); });
    // Looked up again: the calls may have changed the children. Only a child with a controller of its own has more to
    // place.
    if ((LayoutUtility::LookUp(rect).childRoles & LayoutUtility::k_IsLayoutController) != 0)
    {
        ForEachRectChild(rect, [control](const RectTransform& child) { ControlLayout(child, control); });
    }
}

bool IsLayoutRootCandidate(const RectTransform& rect)
{
    return HasLive<ILayoutGroup>(rect);
}

} // namespace

bool CanvasUpdateRegistry::IsRebuildingLayout()
{
    return TheQueues().isRebuildingLayout;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics()
{
    return TheQueues().isRebuildingGraphics;
}

void CanvasUpdateRegistry::MarkLayoutForRebuild(const Ref<RectTransform>& rect)
{
    if (rect)
    {
        MarkLayoutForRebuild(*rect);
    }
}

void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform& rect)
{
    LayoutMarkMemo memo;
    MarkLayoutForRebuild(rect, memo);
}

void CanvasUpdateRegistry::MarkLayoutForRebuild(RectTransform& rect, LayoutMarkMemo& memo)
{
    const SceneObject& object = *rect.sceneObject();
    if (!object.activeInHierarchy())
    {
        return;
    }
    // Up through raw pointers: the parents are held by their children, and a destroyed one reads as null.
    Transform* const container = rect.parent().Get();
    RectTransform* root = &rect;
    for (RectTransform* parent = RectTransform::AsRect(container); parent != nullptr && IsLayoutRootCandidate(*parent);
         parent = RectTransform::AsRect(parent->parent().Get()))
    {
        root = parent;
    }
    if (root == &rect && !HasLive<ILayoutController>(rect))
    {
        const SceneObject* const containerObject = container != nullptr ? container->sceneObject().Get() : nullptr;
        memo = {true, object.structureVersion(), containerObject,
                containerObject != nullptr ? containerObject->structureVersion() : 0};
        return;
    }
    memo.Forget();
    std::vector<Weak<RectTransform>>& queue = TheQueues().layout;
    const bool isQueued =
        std::any_of(queue.begin(), queue.end(), [root](const Weak<RectTransform>& queued) { return queued == root; });
    if (!isQueued)
    {
        std::erase(queue, nullptr);
        queue.emplace_back(Ref<RectTransform>(root));
    }
}

void CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(const Ref<ICanvasElement>& element)
{
    std::vector<Weak<ICanvasElement>>& queue = TheQueues().graphics;
    if (element && std::find(queue.begin(), queue.end(), element) == queue.end())
    {
        queue.emplace_back(element);
    }
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(const ICanvasElement& element)
{
    std::erase_if(TheQueues().graphics,
                  [&element](const Weak<ICanvasElement>& queued) { return queued.Lock().Get() == &element; });
}

void CanvasUpdateRegistry::PerformUpdate()
{
    Queues& queues = TheQueues();
    if (queues.isRebuildingLayout || queues.isRebuildingGraphics)
    {
        return;
    }
    // A rebuild that raises must not leave the registry thinking it is still at work, which would stop every later
    // update; what was left of the work is dropped with it.
    const ScopeExit settle([&queues]() noexcept {
        queues.layoutWork.clear();
        queues.graphicsWork.clear();
        queues.isRebuildingLayout = false;
        queues.isRebuildingGraphics = false;
    });
    queues.isRebuildingLayout = true;
    std::swap(queues.layout, queues.layoutWork);
    // By index, and without holding on to the list: a rebuild may destroy objects.
    for (std::size_t i = 0; i < queues.layoutWork.size(); ++i)
    {
        if (const Ref<RectTransform> rect = queues.layoutWork[i].Lock())
        {
            ForceRebuildLayoutImmediate(rect);
        }
    }
    queues.layoutWork.clear();
    queues.isRebuildingLayout = false;

    queues.isRebuildingGraphics = true;
    std::swap(queues.graphics, queues.graphicsWork);
    for (const CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender})
    {
        for (std::size_t i = 0; i < queues.graphicsWork.size(); ++i)
        {
            if (const Ref<ICanvasElement> element = queues.graphicsWork[i].Lock())
            {
                element->Rebuild(stage);
            }
        }
    }
    for (std::size_t i = 0; i < queues.graphicsWork.size(); ++i)
    {
        if (const Ref<ICanvasElement> element = queues.graphicsWork[i].Lock())
        {
            element->GraphicUpdateComplete();
        }
    }
}

void CanvasUpdateRegistry::ForceRebuildLayoutImmediate(const Ref<RectTransform>& rect)
{
    if (!rect)
    {
        return;
    }
    CalculateInputs(*rect, &ILayoutElement::CalculateLayoutInputHorizontal);
    ControlLayout(*rect, &ILayoutController::SetLayoutHorizontal);
    CalculateInputs(*rect, &ILayoutElement::CalculateLayoutInputVertical);
    ControlLayout(*rect, &ILayoutController::SetLayoutVertical);
}

} // namespace Engine
