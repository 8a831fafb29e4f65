#pragma once

#include "EffectSystem/Runtime/Movement/EffectMovementBehaviourModuleAbstract.h"

namespace Palomir::EffectSystem
{

/// How an attached effect follows its node.
enum class eEffectAttachMode : std::int32_t
{
    eBase = 0,          ///< Snaps to the node.
    eDampAll = 1,       ///< Damps its position and turns toward the node's rotation at `rotationDelay`.
    eDampTranslate = 2, ///< Damps its position; snaps its rotation.
    eDampRotation = 3,  ///< Snaps its position; turns toward the node's rotation at `rotationTimeStep`.
};

/// Keeps an effect on a node of a target, late in every frame. It ends only when its target or node is gone (a
/// collision where it stands) or when the effect is detached. The game code sets the public fields before `Play`.
class EffectMovePathAttachModule : public EffectMovementBehaviourModuleAbstract
{
    PMR_DESCRIBED;

public:
    /// Places the effect on the node at once, whatever the damping.
    void Play();

    void OnLateUpdate(float time, float deltaTime) override;
    void EnableModule() override {}

    Vector3 startPosition() const override;
    Vector3 endPosition() const override;
    Vector3 currentEndPosition() const override;

    Vector3 positionOffset; ///< From the node: in its frame when the rotation is followed, else in world axes.
    Vector3 m_DampVelcity;  ///< The position damping's velocity.
    eEffectAttachMode attachMode = eEffectAttachMode::eBase;
    float translationDelay = 0.0f; ///< Seconds: the smoothing time of the position damping.
    float rotationDelay = 0.0f;    ///< Degrees per second, in eDampAll.
    float rotationTimeStep = 0.0f; ///< Degrees per second, in eDampRotation.
    bool enableRotation = false;   ///< Follow the node's rotation too.
    Ref<Transform> targetNode;

private:
    void FollowStep(float deltaTime);
    Vector3 DampedToward(Vector3 target);
};

} // namespace Palomir::EffectSystem
