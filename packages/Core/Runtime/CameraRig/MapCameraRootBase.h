#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{
class Camera;
} // namespace Engine

namespace Palomir
{

class PmrEntityPtr;

/// Steers the main camera.
class IMainCameraController : public virtual Object
{
public:
    virtual Ref<Camera> mainCamera() const = 0;

    virtual void SetFollowTarget(const Ref<PmrEntityPtr>& targetPtr, bool now) = 0;
    /// Answers whether there is such a target.
    virtual bool GetFollowTarget(Ref<Transform>& target) const = 0;

    virtual float cameraDistance() const = 0;
    virtual float maxCameraDistance() const = 0;

    /// Whether the main camera shows the scene.
    virtual bool enableMainCamera() const = 0;
    virtual void setEnableMainCamera(bool enable) = 0;
};

/// The base of the components that steer the main camera. Its getters answer stored values unless overridden.
class MainCameraControllerBase : public Behaviour, public IMainCameraController
{
    PMR_DESCRIBED;

public:
    Ref<Camera> mainCamera() const override { return mainCamera_; }
    float cameraDistance() const override { return cameraDistance_; }
    float maxCameraDistance() const override { return maxCameraDistance_; }

    virtual bool GetLookAtTarget(Ref<Transform>& target) const = 0;

protected:
    Ref<Camera> mainCamera_;
    float cameraDistance_ = 0.0f;
    float maxCameraDistance_ = 0.0f;
};

/// The base of the component at the root of a scene's camera rig. It knows the rig's cameras, which the scene owns.
class MapCameraRootBase : public MainCameraControllerBase
{
    PMR_DESCRIBED;

public:
    virtual Ref<Camera> targetCamera() const { return m_MainCamera; }

    /// For a map camera that can take its pose from another camera; the base does nothing.
    virtual void ResetCameraFromTransform(const Ref<Camera>& camera) {}

    /// The overlays that stay at the front of the camera stack.
    const std::vector<Ref<Camera>>& defaultOverlayMainCameras() const { return m_DefaultOverlayMainCameras; }

    Ref<Camera> FrontCamera; ///< Kept for the game code.

protected:
    Ref<Camera> m_MainBaseCamera;
    Ref<Camera> m_MainCamera;
    Ref<Camera> m_MainHUD3DCamera;
    Ref<Camera> m_MainHUD2DCamera;
    Ref<Camera> m_MainUICamera;
    Ref<Camera> m_MainActorCamera;
    std::vector<Ref<Camera>> m_DefaultOverlayMainCameras;
};

} // namespace Palomir
