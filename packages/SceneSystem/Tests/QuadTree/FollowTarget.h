/*
 * Stands in for the camera service so that tests can steer what the quadtree loaders follow. One
 * object plays both the service and its map camera: a caller gets the map camera from the service,
 * checks that it is active and asks it for the target, and tests change either answer through the
 * two public fields.
 */
#pragma once

#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir::SceneSystem::Quadtree::Tests
{

/// A main-camera service whose map camera follows `target` while `active` is set.
class FollowCamera : public IPmrMainCameraService, public IPmrMapCamera
{
public:
    Ref<Camera> mainBaseCamera() const override { return nullptr; }
    Ref<Camera> mainCamera() const override { return nullptr; }
    Ref<Camera> mainUICamera() const override { return nullptr; }
    Ref<Transform> mainCameraTransform() const override { return nullptr; }
    // Returns this same object in its second role. The method is const but the reference it
    // returns is not, hence the cast.
    Ref<IPmrMapCamera> mainMapCamera() const override { return Ref<IPmrMapCamera>(const_cast<FollowCamera*>(this)); }
    int overlayMainCameraCount() const override { return 0; }
    bool mainMapCameraIsActiveAndEnabled() const override { return active; }

    void SetLockRecenteringState(bool) override {}
    // Writes `found` even when there is no target, so a caller's old value does not survive a
    // false return. `active` plays no part here.
    bool GetFollowTarget(Ref<Transform>& found) const override
    {
        found = target;
        return target != nullptr;
    }
    bool GetLookAtTarget(Ref<Transform>& found) const override { return GetFollowTarget(found); }
    void SetDefaultCameraTarget() override {}
    void SetDefaultCameraTarget(Vector3) override {}
    void SetDefaultCameraTarget(Vector3, Vector3) override {}
    void SetDefaultCameraTargetLookAt(Vector3) override {}
    void SetDefaultCameraTargetFollow(Vector3) override {}
    Ref<ICameraDistanceModifier> GetCameraDistanceModifier() override { return nullptr; }

    /// Installs a camera following a new object at the origin, facing +Z.
    static Ref<FollowCamera> Install()
    {
        const auto camera = New<FollowCamera>();
        // The target is set before the service is installed, so whoever asks the locator finds a
        // complete camera.
        camera->target = SceneObject::Create("Player")->transform();
        PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(camera));
        return camera;
    }

    bool active = true;
    Ref<Transform> target;
};

} // namespace Palomir::SceneSystem::Quadtree::Tests
