#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// A background plane that follows the camera's horizontal movement, scaled per axis: at 0.5 along x it moves half
/// as far as the camera does. Height changes of the camera never move it. It starts at the world origin and adds up
/// the scaled moves from there. While the game is playing it follows the map camera when `useMapCamera` is set;
/// otherwise `target`, or the engine's main camera when none is set. Without a target it does nothing.
class FastOrthographicParallaxPlane : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Editor: back to the origin, forgetting the camera position it measured from.
    void UpdatePlaneRoot();
    /// Editor: keeps the camera's horizontal position as the custom one to measure from. Nothing without a camera.
    void TakeCustomCameraPlane();
    /// Editor: whether the custom position is used.
    bool UseCameraPosition() const { return m_UseCustomCameraPlanePosition; }

    Vector3 cameraPlanePosition() const { return m_CameraPlanePosition; }
    bool savedCameraPlanePosition() const { return m_SavedCameraPlanePosition; }

    bool useMapCamera = true;
    Ref<Transform> target;
    float m_MovementScale_X = 1.0f;
    float m_MovementScale_Z = 1.0f;
    bool m_UseCustomCameraPlanePosition = false; ///< Measure the first move from `m_CustomCameraPlanePosition`.
    Vector3 m_CustomCameraPlanePosition;

protected:
    void Awake() override;
    void Start() override;

private:
    void LateUpdate() override;
    /// The map camera while playing, when asked for; at start the engine's main camera for a plane without a target.
    void FindTarget(bool orMainCamera);

    Ref<Transform> m_CachedTransform;
    Vector3 m_CameraPlanePosition;           ///< The camera's last horizontal position.
    bool m_SavedCameraPlanePosition = false; ///< Whether there is one to measure the next move from.
};

} // namespace Palomir::SceneSystem::TerrainSupport
