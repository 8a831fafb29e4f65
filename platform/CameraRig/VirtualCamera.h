#pragma once

#include "CameraRig/VirtualCameraBase.h"

namespace Engine
{

/// The body of the virtual camera beside it: keeps the follow target in the middle of the view, at a distance.
///
/// The zones and the damping are kept for a renderer that smooths the motion; here the camera is always on target. The
/// limits are for whoever zooms, and do not bind `cameraDistance`.
class FramingTransposer : public Component
{
public:
    float finalCameraDistance() const { return cameraDistance + cameraDistanceOffset; }

    /// Where a camera of that rotation stands to frame the target.
    Vector3 Frame(const Transform& target, Quaternion rotation) const;

    Vector3 trackedObjectOffset; ///< From the target to the framed point, along the target's axes.
    float cameraDistance = 10.0f;
    float cameraDistanceOffset = 0.0f;
    float minimumDistance = 1.0f;
    float maximumDistance = 5000.0f;
    float minimumOrthographicSize = 1.0f;
    float maximumOrthographicSize = 5000.0f;
    Vector3 damping = Vector3::one; ///< Seconds of lag along each of the camera's axes.
    Vector2 deadZone;               ///< Width and height, as fractions of the screen.
    Vector2 softZone{0.8f, 0.8f};
};

/// One of the two angles of a `PovAim`.
struct PovAxis
{
    float value = 0.0f;       ///< Degrees.
    bool recentering = false; ///< Asks the input code to bring the angle back while the player leaves it alone.
};

/// The aim of the virtual camera beside it: turns it by two angles that the player's input drives.
class PovAim : public Component
{
public:
    Quaternion rotation() const { return Quaternion::Euler(vertical.value, horizontal.value, 0.0f); }
    /// Takes the rotation's two angles, each within half a turn of zero.
    void setRotation(Quaternion rotation);

    PovAxis horizontal; ///< Positive turns right.
    PovAxis vertical;   ///< Positive looks down.
};

/// The plain virtual camera, driven by the body and the aim on its object; either may be missing. Without an aim it
/// keeps its rotation while the body frames a follow target, and otherwise turns to its look-at target.
class VirtualCamera : public VirtualCameraBase
{
public:
    Ref<FramingTransposer> body() const { return GetComponent<FramingTransposer>(); }
    Ref<PovAim> aim() const { return GetComponent<PovAim>(); }

    void ForcePose(Vector3 position, Quaternion rotation) override;

    Lens lens;

protected:
    Lens Compose() override;
};

} // namespace Engine
