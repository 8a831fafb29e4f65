/*
 * Runs a drag as a state machine from a routine that, once a frame, reads the pointer and then
 * handles one state. A press on an actor begins Drag, a release leads to Check, and the listeners
 * there choose between Return and End. End raises the closing event and goes back to None. Presses
 * are ignored from Check until then, so one drag finishes before the next begins.
 */
#include "Core/Runtime/EntitySystem/PmrEntityDragControler.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Frame/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Layers.h"
#include "Engine/Scenes/Transform.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT_ENUM(DragStatus, None, Drag, Check, Return, End);

namespace
{

// Compared with a squared distance, so arrival means closer than 0.1 units.
constexpr float k_ArrivalDistanceSquared = 0.01f;

} // namespace

PmrEntityDragControler::PmrEntityDragControler()
    : actorCamera(PmrCameraLocator::mainCameraService()->mainMapCamera().As<RigMapCamera>()->GetActorCamera()),
      actorLayer(Layers::MaskOf(Layers::NameToLayer("ActorLayer")))
{
    // The routine works on this object's members, so Dispose must stop it before the object is
    // destroyed.
    runningRoutine = RoutineRunner::StartRoutine(LoopRunDrag());
}

void PmrEntityDragControler::Dispose()
{
    BeginDragEvt.Clear();
    OnClickEvt.Clear();
    InDragEvt.Clear();
    CheckReturnEvt.clear();
    EndDragEvt.Clear();
    RoutineRunner::StopRoutine(std::exchange(runningRoutine, nullptr));
}

void PmrEntityDragControler::AddCheckReturnEvt(CheckReturnDel listener)
{
    CheckReturnEvt.push_back(std::move(listener));
}

void PmrEntityDragControler::RemoveCheckReturnEvt(const CheckReturnDel& listener)
{
    RemoveFirst(CheckReturnEvt, listener);
}

Routine PmrEntityDragControler::LoopRunDrag()
{
    while (true)
    {
        co_await NextFrame();
        OnEditorDrag();
        RunState();
    }
}

void PmrEntityDragControler::RunState()
{
    // If the dragged object is gone, the drag still ends through End, so listeners of EndDragEvt
    // must accept an empty reference.
    if (dragStatus != DragStatus::None && !dragTrans)
    {
        dragStatus = DragStatus::End;
    }
    switch (dragStatus)
    {
    case DragStatus::None:
        break;
    case DragStatus::Drag:
        MoveObject();
        break;
    case DragStatus::Check:
        CheckCanReturn();
        break;
    case DragStatus::Return:
        ReturnToOriginPos();
        break;
    case DragStatus::End:
        EndDragEvt(dragTrans);
        dragStatus = DragStatus::None;
        break;
    }
}

void PmrEntityDragControler::OnEditorDrag()
{
    if (dragStatus != DragStatus::None && dragStatus != DragStatus::Drag)
    {
        return;
    }
    if (Input::WasPressed(Key::PrimaryButton))
    {
        dragScreenPos = Input::pointerPosition();
        TouchInScreen();
    }
    if (Input::WasReleased(Key::PrimaryButton) && dragStatus == DragStatus::Drag)
    {
        LiftedFromScreen();
    }
}

void PmrEntityDragControler::TouchInScreen()
{
    RaycastHit hit;
    if (!Physics::Raycast(actorCamera->ScreenPointToRay(dragScreenPos), hit, actorCamera->farClipPlane, actorLayer) ||
        !hit.collider.Is<BoxCollider>())
    {
        return;
    }
    // An actor's collider hangs two levels below the actor.
    const Ref<Transform> holder = hit.collider->transform()->parent();
    if (!holder || !holder->parent())
    {
        return;
    }
    dragHoldTime = 0.0f;
    dragTrans = holder->parent();
    dragOriginPos = dragTrans->position();
    // Listeners run while the status is still None; Drag is set only once they return.
    BeginDragEvt(dragTrans);
    dragStatus = DragStatus::Drag;
}

void PmrEntityDragControler::LiftedFromScreen()
{
    // A short press is a click as well as a drag: it still passes through Check and raises
    // EndDragEvt.
    if (dragHoldTime < clickThresholdTime)
    {
        OnClickEvt(dragTrans);
    }
    dragStatus = DragStatus::Check;
}

void PmrEntityDragControler::MoveObject()
{
    dragHoldTime += Time::deltaTime();
    inDragEvtHandleTime += Time::deltaTime();
    // Without listeners the timer keeps growing, so the first one added is called on the next
    // dragged frame.
    if (inDragEvtHandleTime >= inDragThresholdTime && !InDragEvt.empty())
    {
        InDragEvt(dragTrans);
        inDragEvtHandleTime = 0.0f;
    }

    RaycastHit ground;
    // The object is tested again because a listener of InDragEvt may have destroyed it.
    if (dragTrans && CheckDragObjMove() && Physics::Raycast(actorCamera->ScreenPointToRay(dragScreenPos), ground))
    {
        const Vector3 position = dragTrans->position();
        dragNewPos = {ground.point.x, position.y, ground.point.z};
        // Covers a share of the remaining way each frame: with a factor of 0.1, a target 10 units
        // off is 9 away after one frame and 8.1 after two.
        dragTrans->setPosition(Vector3::Lerp(position, dragNewPos, Time::deltaTime() * dragSpeed));
    }
}

bool PmrEntityDragControler::CheckDragObjMove()
{
    if (Input::touches().empty())
    {
        return false;
    }
    const Touch& touch = Input::touches().front();
    // A resting finger still steers until the object has caught up with its last target.
    if (touch.phase == TouchPhase::Stationary && IsAt(dragNewPos))
    {
        return false;
    }
    dragScreenPos = touch.position;
    return true;
}

void PmrEntityDragControler::CheckCanReturn()
{
    bool goesBack = false;
    Vector3 target;
    // Iterates over a copy, so listeners can add or remove themselves meanwhile. The last
    // non-empty listener decides: true followed by false ends the drag. With no listeners it ends
    // as well.
    for (const CheckReturnDel& listener : std::vector(CheckReturnEvt))
    {
        goesBack = listener ? listener(dragTrans, target) : goesBack;
    }
    // From here on the field holds the place to return to, which the listeners chose, and not
    // where the drag began.
    dragOriginPos = goesBack ? target : dragOriginPos;
    dragStatus = goesBack ? DragStatus::Return : DragStatus::End;
}

void PmrEntityDragControler::ReturnToOriginPos()
{
    dragTrans->setPosition(Vector3::Slerp(dragTrans->position(), dragOriginPos, Time::deltaTime() * returnSpeed));
    // Easing covers only part of the way each frame, so the last stretch is closed by setting the
    // exact position.
    if (IsAt(dragOriginPos))
    {
        dragTrans->setPosition(dragOriginPos);
        dragStatus = DragStatus::End;
    }
}

bool PmrEntityDragControler::IsAt(Vector3 position) const
{
    return (dragTrans->position() - position).sqrMagnitude() < k_ArrivalDistanceSquared;
}

} // namespace Palomir
