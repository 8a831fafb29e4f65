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

/// A map camera's zoom. A "distance" is the orthographic size in an orthographic rig, else the distance to the target.
class ICameraDistanceModifier : public virtual Object
{
public:
    virtual bool isOrthographic() const = 0;

    virtual float minimumDistance() const = 0;
    virtual void setMinimumDistance(float distance) = 0;
    virtual float maximumDistance() const = 0;
    virtual void setMaximumDistance(float distance) = 0;

    /// The distance aimed at. Setting it ignores the limits.
    virtual float distance() const = 0;
    virtual void setDistance(float distance) = 0;
    /// The distance shown, with its offsets and smoothing.
    virtual float currentDistance() const = 0;

    /// Roughly the seconds that a smoothed size takes to reach its target.
    virtual float orthographicSmoothTime() const = 0;
    virtual void setOrthographicSmoothTime(float seconds) = 0;
    virtual bool enableOrthographicSmooth() const = 0;
    virtual void setEnableOrthographicSmooth(bool enable) = 0;

    /// These two keep to the limits. Unless `immediate`, an orthographic lens follows only through smoothing.
    virtual void SetCameraDistance(float distance, bool immediate) = 0;
    virtual void AddCameraDistance(float deltaDistance) = 0;

    /// These two bring the smoothing to rest: where the lens is, or at a size within the limits.
    virtual void ResetOrthographicSizeSmoothDamp() = 0;
    virtual void ResetOrthographicSizeSmoothDamp(float distance) = 0;

    /// Called late in every frame.
    virtual void OnUpdate() = 0;
};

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
