#pragma once

#include "Core/Runtime/GameEntity/IEffectTargetPtr.h"
#include "Core/Runtime/GameEntity/IPmrEntity.h"
#include "Core/Runtime/Pools/PmrPoolObjectPtr.h"

namespace Palomir
{

/// The guarded pointer to an entity that cameras and effects hold. It never owns the entity. Ask `isTargetVaild` first:
/// after `Clean` the other members raise `NullReferenceError`.
class PmrEntityPtr : public PmrPoolObjectPtr<IPmrEntity>, public IEffectTargetPtr
{
public:
    using PmrPoolObjectPtr::PmrPoolObjectPtr;

    bool isTargetVaild() const override { return PmrPoolObjectPtr::isTargetVaild(); }

    bool hasEntityCollider3D() const { return target()->hasEntityCollider3D(); }
    Ref<Transform> cachedTransform() const { return target()->cachedTransform(); }
    Vector3 hitMassCenter() const override { return target()->hitMassCenter(); }
    Vector3 localHitMassCenter() const { return target()->localHitMassCenter(); }
    bool IsInHitMassRadius(Vector3 position) const { return target()->IsInHitMassRadius(position); }
};

} // namespace Palomir
