#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

enum class LostTargetFlag
{
    Disable = 0, ///< The hook was disabled.
    Change = 1,  ///< It was given another target.
    Lost = 2,    ///< The target is gone, or there is none.
};

/// Pulls a target node onto its own transform, late in each frame, and then holds it there. It does not own the target.
/// With both speeds negative the target is hooked the moment it is set.
class TransformHook : public Behaviour
{
public:
    Ref<Transform> targetNode() const { return m_TargetNode; }

    /// Another target reports the held one lost and resets `targetNodeID`; none lets go without a report.
    void setTargetNode(Ref<Transform> target);

    /// Each is cleared as it is called. The first gets the hook and the target, the second `targetNodeID`.
    Action<const Ref<Transform>&, const Ref<Transform>&> onHookCallback;
    Action<int, LostTargetFlag> onLostCallback;

    float translateSpeed = 16.0f;      ///< Units per second.
    float rotationSpeed = 8.0f;        ///< Degrees per second.
    float rotationSpeedUpRatio = 0.0f; ///< What each second of the approach adds to the speed, as a multiple of it.
    Vector3 translateOffset; ///< Where the approach aims, along the hook's axes. Only the hook itself catches.
    float translateSpeedUpRatio = 0.0f; ///< As `rotationSpeedUpRatio`.
    float delay = 0.0f;                 ///< Seconds before a new target starts to move.
    int targetNodeID = 0;               ///< The caller's id of the target; set it after the target.

protected:
    void LateUpdate() override;
    void OnDisable() override;

    virtual void OnSetTarget();
    virtual void OnUpdate();

private:
    void Approach(float deltaTime);
    void Hook();
    void Hold() const;
    void LoseTarget(LostTargetFlag reason);

    Ref<Transform> m_TargetNode;
    bool m_HasTargetNode = false; ///< Stays set when the target is destroyed, until that is reported.
    float m_TranslateSpeedRatio = 1.0f;
    float m_RotationSpeedRatio = 1.0f;
    bool m_HasHook = false;
    float m_DelayTimePass = 0.0f;
};

} // namespace Palomir
