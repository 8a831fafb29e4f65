#pragma once

#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Rendering/Camera.h"

#include <string>

namespace Palomir::EffectSystem
{

/// Keeps its object on the map camera, position and rotation, so that an effect can sit in front of the view.
class EM_AttachNodeToMapCamera : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

protected:
    void LateUpdate() override;
};

/// Publishes an attraction centre and range as the global shader values "_Attract_Pos" and "_Attract_Range", which
/// shaders use to bend geometry toward a point.
class EM_Attract : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

public:
    float attract_Range() const { return m_Attract_Range; }
    void setAttract_Range(float range) { m_Attract_Range = range; }

protected:
    /// Finds the centre by its tag; its own transform when the tag is empty or finds nothing.
    void Start() override;
    void LateUpdate() override;

private:
    float m_Attract_Range = 0.0f;
    std::string m_AttractCenterTag;
    Ref<Transform> m_AttractCenter;
};

/// Spins its object about its own axes, in degrees per second of its motion clock.
class EM_RotateThis : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

public:
    float rotationSpeedX = 0.0f;
    float rotationSpeedY = 0.0f;
    float rotationSpeedZ = 0.0f;

protected:
    void Update() override;
};

/// Holds its object's world rotation at fixed Euler angles whatever its parents do.
class EM_RotationLocker : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

public:
    Vector3 LockedAngles; ///< Degrees.

protected:
    void LateUpdate() override;
};

/// Places a node in front of its own position, toward the camera, so that it draws over what stands there. Without a
/// camera it leaves the node where it is.
class EM_ShiftTowardCamera : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool useMapCamera = true; ///< Follows the map camera while the game plays; the engine's main camera otherwise.
    float distance = 1.0f;
    Ref<Transform> targetNode;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void FindCamera();

    Ref<Camera> m_Camera;
};

} // namespace Palomir::EffectSystem
