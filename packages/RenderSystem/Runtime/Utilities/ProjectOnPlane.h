#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Shows, every frame, a vector projected onto its camera's near plane and the same vector in normalised device space
/// measured from the world origin. An aid for tuning effects; it changes nothing in the scene.
class ProjectOnPlane : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The camera's projection of the world point, divided by w.
    static Vector3 CaculateNDSpace(const Camera& camera, Vector3 worldPosition);
    /// `CaculateNDSpace` of the point less that of the world origin.
    static Vector3 CaculateNDSpaceProjection(const Camera& camera, Vector3 worldPosition);

    float responseMagnitude() const { return response.magnitude(); }
    float clipPositionMagnitude() const { return clipPosition.magnitude(); }

    Ref<Transform> cameraTransform() const;
    /// The camera's transform is its own to keep, so this does nothing.
    void setCameraTransform(const Ref<Transform>& /*transform*/) {}

    Vector3 vector;       ///< Authored.
    Vector3 response;     ///< `vector` on the near plane.
    Vector3 clipPosition; ///< `vector` in normalised device space, from the world origin.
    Vector3 upVector;     ///< The near plane's normal.
    Vector3 topVector;    ///< The bottom plane's normal.
    Vector3 rightVector;  ///< The right plane's normal.
    Ref<Camera> camera;   ///< Authored.

protected:
    void Update() override;
    void OnDrawGizmosSelected() override;
};

} // namespace Palomir
