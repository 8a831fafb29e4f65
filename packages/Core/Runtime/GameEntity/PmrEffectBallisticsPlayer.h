#pragma once

#include "Engine/Maths/Quaternion.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Gives the pose of a projectile's preview at a time from 0 to 1.
class IEffectBallisticsPlayer : public virtual Object
{
public:
    virtual Vector3 GetEditModePath(float t) = 0;
    virtual Quaternion GetEditModeRotation(float t) = 0;
};

/// The base of the components with which authoring tools preview a projectile's flight to a target.
class PmrEffectBallisticsPlayer : public Behaviour, public IEffectBallisticsPlayer
{
    PMR_DESCRIBED;

protected:
    Ref<Transform> m_Target;
};

} // namespace Palomir
