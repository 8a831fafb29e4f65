#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir
{

/// What a homing or linking effect aims at.
class IEffectTargetPtr : public virtual Object
{
public:
    virtual bool isTargetVaild() const = 0;

    /// In world space. Read it only while the target is valid.
    virtual Vector3 hitMassCenter() const = 0;
};

} // namespace Palomir
