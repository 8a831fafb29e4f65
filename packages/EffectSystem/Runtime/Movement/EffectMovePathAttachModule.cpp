#include "EffectSystem/Runtime/Movement/EffectMovePathAttachModule.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Transform.h"

#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(eEffectAttachMode, eBase, eDampAll, eDampTranslate, eDampRotation);

PMR_REFLECT(EffectMovePathAttachModule, EffectMovementBehaviourModuleAbstract)
{
}

namespace
{
/// A smoothing time of 0 snaps.
constexpr float k_LeastSmoothTime = 0.0001f;
} // namespace

void EffectMovePathAttachModule::Play()
{
    const float delay = translationDelay;
    const std::uint32_t use = m_UseCount;
    translationDelay = 0.0f;
    m_DampVelcity = Vector3::zero;
    FollowStep(m_LocalTime ? m_LocalTime->deltaTime() : 0.0f);
    // A lost target's collision may have put the module away, and its next user may have set its own delay.
    if (IsSameUse(use))
    {
        translationDelay = delay;
    }
}

void EffectMovePathAttachModule::OnLateUpdate(float time, float deltaTime)
{
    FollowStep(deltaTime);
}

Vector3 EffectMovePathAttachModule::DampedToward(Vector3 target)
{
    // No smoothing time snaps, as the least smoothing time does over any frame: also within a frame of no time.
    if (translationDelay <= 0.0f)
    {
        m_DampVelcity = Vector3::zero;
        return target;
    }
    // Stepped with the engine's frame delta, not the module clock.
    return Vector3::SmoothDamp(m_Transform->position(), target, m_DampVelcity,
                               std::max(translationDelay, k_LeastSmoothTime), std::numeric_limits<float>::infinity(),
                               Time::deltaTime());
}

void EffectMovePathAttachModule::FollowStep(float deltaTime)
{
    if (!m_EntityPtr || !m_EntityPtr->isTargetVaild() || !targetNode)
    {
        const Vector3 position = m_Transform->position();
        DOCollision(position, position);
        return;
    }
    const Vector3 nodePosition = targetNode->position();
    const Quaternion nodeRotation = targetNode->rotation();
    const Vector3 turnedOffset = enableRotation ? nodeRotation * positionOffset : positionOffset;
    switch (attachMode)
    {
    case eEffectAttachMode::eBase:
        m_Transform->setPosition(nodePosition + turnedOffset);
        if (enableRotation)
        {
            m_Transform->setRotation(nodeRotation);
        }
        break;
    case eEffectAttachMode::eDampAll:
        m_Transform->setPosition(DampedToward(nodePosition + turnedOffset));
        if (enableRotation)
        {
            m_Transform->setRotation(
                Quaternion::RotateTowards(m_Transform->rotation(), nodeRotation, rotationDelay * deltaTime));
        }
        break;
    case eEffectAttachMode::eDampTranslate:
        m_Transform->setPosition(DampedToward(nodePosition + turnedOffset));
        if (enableRotation)
        {
            m_Transform->setRotation(nodeRotation);
        }
        break;
    case eEffectAttachMode::eDampRotation:
        // The offset stays in world axes here, even while the rotation is followed.
        m_Transform->setPosition(nodePosition + positionOffset);
        if (enableRotation)
        {
            m_Transform->setRotation(
                Quaternion::RotateTowards(m_Transform->rotation(), nodeRotation, rotationTimeStep * deltaTime));
        }
        break;
    }
}

Vector3 EffectMovePathAttachModule::startPosition() const
{
    return m_Transform->position();
}

Vector3 EffectMovePathAttachModule::endPosition() const
{
    return m_Transform->position();
}

Vector3 EffectMovePathAttachModule::currentEndPosition() const
{
    return m_Transform->position();
}

} // namespace Palomir::EffectSystem
