#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Routines/Routine.h"

#include <vector>

namespace Engine
{
class Camera;
class Transform;
} // namespace Engine

namespace Palomir
{

enum class DragStatus
{
    None = 0,
    Drag = 1,
    Check = 2, ///< Just released: about to ask whether it goes back.
    Return = 3,
    End = 4,
};

/// Lets the player pick an actor by its box collider on "ActorLayer" and drag it over the ground with the first touch;
/// then it stays, or travels to where the game says. It runs, and keeps itself alive, until it is disposed of. Every
/// callback receives the dragged transform; a drag whose object is destroyed ends with an empty one.
class PmrEntityDragControler : public IDisposable
{
public:
    using BeginDragDel = Action<const Ref<Transform>&>;
    using OnClickDel = BeginDragDel;
    using InDragingDel = BeginDragDel;
    using EndDragDel = BeginDragDel;

    /// Answers whether the object is to be sent back, and if so where to.
    using CheckReturnDel = Func<bool(const Ref<Transform>&, Vector3& target)>;

    /// Raises `NullReferenceError` unless the main map camera is a `RigMapCamera`.
    PmrEntityDragControler();

    void Dispose() override;

    /// All of these listeners are asked after a release, and the last one's answer counts.
    void AddCheckReturnEvt(CheckReturnDel listener);
    void RemoveCheckReturnEvt(const CheckReturnDel& listener);

    Event<const Ref<Transform>&> BeginDragEvt;
    Event<const Ref<Transform>&> OnClickEvt; ///< It was released almost at once.
    Event<const Ref<Transform>&> InDragEvt;  ///< Every so often during a drag.
    Event<const Ref<Transform>&> EndDragEvt;

private:
    static constexpr float dragSpeed = 8.0f; ///< The part of the way that is left, per second.
    static constexpr float returnSpeed = 6.0f;
    static constexpr float clickThresholdTime = 0.1f;
    static constexpr float inDragThresholdTime = 0.2f;

    Routine LoopRunDrag();
    void RunState();

    /// Reads the pointer, which on a device is the first touch.
    void OnEditorDrag();
    void TouchInScreen();
    void LiftedFromScreen();

    void MoveObject();
    bool CheckDragObjMove();
    void CheckCanReturn();
    void ReturnToOriginPos();
    bool IsAt(Vector3 position) const;

    Ref<Camera> actorCamera;
    int actorLayer;
    Ref<Transform> dragTrans;
    Vector3 dragOriginPos; ///< Where the drag began, and later where the object returns to.
    Vector3 dragNewPos;    ///< The point on the ground that it last headed for.
    float dragHoldTime = 0.0f;
    float inDragEvtHandleTime = 0.0f;
    Vector2 dragScreenPos;
    DragStatus dragStatus = DragStatus::None;
    RoutineHandle runningRoutine;
    std::vector<CheckReturnDel> CheckReturnEvt;
};

} // namespace Palomir
