#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

namespace Engine
{
class Camera;
class Transform;
} // namespace Engine

namespace Palomir
{

class ICameraDistanceModifier;

/// The camera that shows a scene's map and follows a target through it. Positions are in world space.
class IPmrMapCamera : public virtual Object
{
public:
    virtual void SetLockRecenteringState(bool locked) = 0;

    /// These two answer whether there is such a target.
    virtual bool GetFollowTarget(Ref<Transform>& target) const = 0;
    virtual bool GetLookAtTarget(Ref<Transform>& target) const = 0;

    virtual void SetDefaultCameraTarget() = 0;
    virtual void SetDefaultCameraTarget(Vector3 position) = 0;
    virtual void SetDefaultCameraTarget(Vector3 lookAt, Vector3 follow) = 0;
    virtual void SetDefaultCameraTargetLookAt(Vector3 position) = 0;
    virtual void SetDefaultCameraTargetFollow(Vector3 position) = 0;

    virtual Ref<ICameraDistanceModifier> GetCameraDistanceModifier() = 0;
};

/// Tells where the scene's main cameras are. Any of them may be missing.
class IPmrMainCameraService : public virtual Object
{
public:
    /// The base of the camera stack.
    virtual Ref<Camera> mainBaseCamera() const = 0;
    virtual Ref<Camera> mainCamera() const = 0;
    virtual Ref<Camera> mainUICamera() const = 0;
    virtual Ref<Transform> mainCameraTransform() const = 0;
    virtual Ref<IPmrMapCamera> mainMapCamera() const = 0;
    virtual int overlayMainCameraCount() const = 0;
    virtual bool mainMapCameraIsActiveAndEnabled() const = 0;
};

/// Tells which cameras draw the head-up display.
class IPmrHUDCameraService : public virtual Object
{
public:
    virtual Ref<Camera> mainCamera() const = 0;
    virtual Ref<Camera> uiCamera() const = 0;
    virtual Ref<Camera> HUD3DCamera() const = 0;
    virtual Ref<Camera> HUD2DCamera() const = 0;
};

} // namespace Palomir
