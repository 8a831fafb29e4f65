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
bool HasLive(const SceneObject& object)
{
    for (const Ref<Component>& component : object.components())
    {
        const std::uint8_t roles = LayoutUtility::RolesOf(*component);
        if ((roles & RoleOf<T>()) != 0 && LayoutUtility::IsLive(*component, roles))
        {
            return true;
        }
    }
    return false;
}

template <class T, class Call>
void ForEachLive(const SceneObject& object, Call call)
{
    // By index: a call may add components.
    const std::vector<Ref<Component>>& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i)
    {
        const std::uint8_t roles = LayoutUtility::RolesOf(*components[i]);
        if ((roles & RoleOf<T>()) == 0 || !LayoutUtility::IsLive(*components[i], roles))
        {
            continue;
        }
        const Ref<Component> component = components[i];
        call(*dynamic_cast<T*>(component.Get()));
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
    if (HasLive<ILayoutGroup>(object))
    {
        const std::vector<Ref<Transform>>& children = rect.children();
        for (std::size_t i = 0; i < children.size(); ++i)
        {
            if (const Ref<RectTransform> child = children[i].As<RectTransform>())
            {
                CalculateInputs(*child, calculate);
            }
        }
    }
    ForEachLive<ILayoutElement>(object, [calculate](ILayoutElement& element) { (element.*calculate)(); });
}

/// Parents first: the object's own size before the placement of its children.
void ControlLayout(const RectTransform& rect, void (ILayoutController::*control)())
{
    const SceneObject& object = *rect.sceneObject();
    if (!object.activeInHierarchy() || !HasLive<ILayoutController>(object))
    {
        return;
    }
    ForEachLive<ILayoutController>(object, [control](ILayoutController& controller) {
        if (!dynamic_cast<ILayoutGroup*>(&controller))
        {
            (controller.*control)();
        }
    });
    ForEachLive<ILayoutGroup>(object, [control](ILayoutGroup& group) { (group.*control)(); });
    const std::vector<Ref<Transform>>& children = rect.children();
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        if (const Ref<RectTransform> child = children[i].As<RectTransform>())
        {
            ControlLayout(*child, control);
        }
    }
}

bool IsLayoutRootCandidate(const Transform& transform)
{
    return HasLive<ILayoutGroup>(*transform.sceneObject());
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
    if (!rect || !rect->sceneObject()->activeInHierarchy())
    {
        return;
    }
    Ref<RectTransform> root = rect;
    const bool controlsItself = HasLive<ILayoutController>(*rect->sceneObject());
    for (Ref<RectTransform> parent = rect->parent().As<RectTransform>(); parent && IsLayoutRootCandidate(*parent);
         parent = parent->parent().As<RectTransform>())
    {
        root = parent;
    }
    if (root == rect && !controlsItself)
    {
        return;
    }
    std::vector<Weak<RectTransform>>& queue = TheQueues().layout;
    const bool isQueued =
        std::any_of(queue.begin(), queue.end(), [&root](const Weak<RectTransform>& queued) { return queued == root; });
    if (!isQueued)
    {
        std::erase(queue, nullptr);
        queue.emplace_back(root);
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
