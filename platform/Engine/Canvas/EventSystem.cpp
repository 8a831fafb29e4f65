/*
 * Turns pointer positions, presses and releases into enter, exit, down, up, click and drag calls
 * on scene objects. Each pointer id has its own Pointer, which holds the state between calls. A
 * press or release first moves the pointer to its point, so that hovering is up to date before
 * targets are chosen. Disabling the system ends whatever its pointers were doing.
 */
#include "Engine/Canvas/EventSystem.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"

#include <utility>

namespace Engine
{

PMR_REFLECT(EventSystem, Behaviour)
{
    PMR_FIELD(dragThreshold);
}

namespace
{

// In the order of enabling; the front one is the current system, and the next takes over when it
// is disabled.
std::vector<Weak<EventSystem>>& EnabledSystems()
{
    return Immortal<std::vector<Weak<EventSystem>>, EventSystem>();
}

bool IsListening(const Object& handler)
{
    const auto* behaviour = dynamic_cast<const Behaviour*>(&handler);
    // Handlers that are not behaviours cannot be disabled, so they count as listening.
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

Ref<SceneObject> ParentOf(const SceneObject& object)
{
    const Ref<Transform>& parent = object.transform()->parent();
    return parent ? parent->sceneObject() : nullptr;
}

/// The object itself or its nearest ancestor with a listening `Handler`.
template <class Handler>
Ref<SceneObject> FindHandler(Ref<SceneObject> object)
{
    const auto handles = [](const Ref<Component>& part) { return part.Is<Handler>() && IsListening(*part); };
    while (object && std::ranges::none_of(object->components(), handles))
    {
        object = ParentOf(*object);
    }
    return object;
}

} // namespace

/// One pointer's way through hovering, pressing and dragging. A handler may come back into it, by disabling the event
/// system, so each step changes the state before it calls out.
class EventSystem::Pointer : public virtual Object
{
public:
    explicit Pointer(int id) { m_Event.pointerId = id; }

    const PointerEvent& event() const { return m_Event; }

    void Move(Vector2 point, float dragThreshold)
    {
        // The exchange stores the new position and yields the old one, so the delta is the way
        // since the last move.
        m_Event.delta = point - std::exchange(m_Event.position, point);
        const Ref<Graphic> hit = Canvas::Pick(point);
        Hover(hit ? hit->sceneObject() : nullptr);

        // Measured from the press and not from the last move, so slow movement adds up. With a
        // threshold of 10, a press at (0, 0) starts a drag at (6, 8) but not yet at (6, 0).
        if (m_Event.draggedObject && !m_Event.dragging &&
            Vector2::Distance(point, m_Event.pressPosition) >= dragThreshold)
        {
            BeginDrag();
        }
        // The move that starts a drag gets here too, so OnBeginDrag is followed at once by OnDrag,
        // unless a handler ended the drag.
        if (m_Event.dragging && m_Event.delta != Vector2::zero)
        {
            Tell(m_Event.draggedObject, &IDragHandler::OnDrag);
        }
    }

    void Press()
    {
        // A press without a release before it ends the former press and drag first, without a
        // click.
        Release(false);
        m_ClickTarget = FindHandler<IPointerClickHandler>(m_Event.hoveredObject);
        const Ref<SceneObject> pressTarget = FindHandler<IPointerDownHandler>(m_Event.hoveredObject);
        m_Event.pressPosition = m_Event.position;
        // Down and click handlers may sit on different objects. If nothing takes the press, the
        // click target stands in as the pressed object and is told of the release, though it gets
        // no OnPointerDown.
        m_Event.pressedObject = pressTarget ? pressTarget : m_ClickTarget;
        m_Event.draggedObject = FindHandler<IDragHandler>(m_Event.hoveredObject);
        Tell(pressTarget, &IPointerDownHandler::OnPointerDown);
    }

    void Release(bool mayClick)
    {
        // Decided before EndPress, which clears the click target. The pointer must still be over
        // something that leads to the same click handler.
        const bool isClick = mayClick && m_ClickTarget == FindHandler<IPointerClickHandler>(m_Event.hoveredObject);
        const Ref<SceneObject> clicked = isClick ? m_ClickTarget : nullptr;
        EndPress();
        Tell(clicked, &IPointerClickHandler::OnPointerClick);

        // Cleared even if the threshold was never reached; otherwise a later move without a press
        // could start a drag. The order of calls is up, click, end of drag.
        const Ref<SceneObject> dragged = std::exchange(m_Event.draggedObject, nullptr);
        if (std::exchange(m_Event.dragging, false))
        {
            Tell(dragged, &IDragHandler::OnEndDrag);
        }
    }

    void Hover(const Ref<SceneObject>& object)
    {
        if (object == m_Event.hoveredObject)
        {
            return;
        }
        m_Event.hoveredObject = object;
        std::vector<Ref<SceneObject>> chain;
        for (Ref<SceneObject> link = object; link; link = ParentOf(*link))
        {
            chain.push_back(link);
        }
        // Going from one button to another in the same window, the first button gets the exit and
        // the second the enter. The window is in both chains and hears nothing.
        const std::vector<Ref<SceneObject>> former = std::exchange(m_HoveredChain, chain);
        TellOthers(former, chain, &IPointerExitHandler::OnPointerExit);
        TellOthers(chain, former, &IPointerEnterHandler::OnPointerEnter);
    }

private:
    void BeginDrag()
    {
        m_Event.dragging = true;
        // Dragging something other than the pressed object gives up the press: a button inside a
        // draggable list gets its OnPointerUp and no click. If both are one object, the press
        // stays and can still end in a click.
        if (m_Event.pressedObject != m_Event.draggedObject)
        {
            EndPress();
        }
        Tell(m_Event.draggedObject, &IDragHandler::OnBeginDrag);
    }

    void EndPress()
    {
        m_ClickTarget = nullptr;
        Tell(std::exchange(m_Event.pressedObject, nullptr), &IPointerUpHandler::OnPointerUp);
    }

    // Takes the object by value, so it stays referenced when a handler causes the pointer's own
    // fields to be cleared.
    template <class Handler>
    void Tell(Ref<SceneObject> object, void (Handler::*notify)(const PointerEvent&)) const
    {
        if (!object)
        {
            return;
        }
        object->Send<Handler>([&](Handler& handler) {
            // Asked for each handler just before its call, as an earlier one may have disabled it.
            if (IsListening(handler))
            {
                (handler.*notify)(m_Event);
            }
        });
    }

    template <class Notify>
    void TellOthers(const std::vector<Ref<SceneObject>>& objects, const std::vector<Ref<SceneObject>>& except,
                    Notify notify) const
    {
        for (const Ref<SceneObject>& object : objects)
        {
            if (!Contains(except, object))
            {
                Tell(object, notify);
            }
        }
    }

    PointerEvent m_Event;
    Ref<SceneObject> m_ClickTarget;
    std::vector<Ref<SceneObject>> m_HoveredChain; ///< The hovered object, then its ancestors.
};

Ref<EventSystem> EventSystem::current()
{
    return EnabledSystems().empty() ? nullptr : EnabledSystems().front().Lock();
}

void EventSystem::MovePointer(Vector2 screenPoint, int pointerId)
{
    if (isActiveAndEnabled())
    {
        // GetPointer returns a counted reference, which keeps the pointer alive if a handler
        // disables the system and so empties the list.
        GetPointer(pointerId)->Move(screenPoint, dragThreshold);
    }
}

void EventSystem::PressPointer(Vector2 screenPoint, int pointerId)
{
    MovePointer(screenPoint, pointerId);
    // Checked again because the move has called handlers, which may have disabled the system.
    if (isActiveAndEnabled())
    {
        GetPointer(pointerId)->Press();
    }
}

void EventSystem::ReleasePointer(Vector2 screenPoint, int pointerId)
{
    MovePointer(screenPoint, pointerId);
    if (isActiveAndEnabled())
    {
        GetPointer(pointerId)->Release(true);
    }
}

bool EventSystem::IsPointerOverInterface(int pointerId) const
{
    return std::ranges::any_of(m_Pointers, [&](const Ref<Pointer>& pointer) {
        return pointer->event().pointerId == pointerId && pointer->event().hoveredObject;
    });
}

void EventSystem::OnEnable()
{
    EnabledSystems().emplace_back(this);
}

void EventSystem::OnDisable()
{
    RemoveFirst(EnabledSystems(), this);
    // The list is emptied before any handler is called, so a handler that disables the system
    // again finds no pointers to end twice.
    for (const Ref<Pointer>& pointer : std::exchange(m_Pointers, {}))
    {
        // Exits are sent first; the release then sends the up and the end of a drag, but no click.
        pointer->Hover(nullptr);
        pointer->Release(false);
    }
}

Ref<EventSystem::Pointer> EventSystem::GetPointer(int pointerId)
{
    const auto idOf = [](const Ref<Pointer>& pointer) { return pointer->event().pointerId; };
    const auto found = std::ranges::find(m_Pointers, pointerId, idOf);
    // A pointer is made the first time its id is used and kept until the system is disabled.
    return found != m_Pointers.end() ? *found : m_Pointers.emplace_back(New<Pointer>(pointerId));
}

} // namespace Engine
