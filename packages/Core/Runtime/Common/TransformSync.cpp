/*
 * Copies a source transform's pose to the target, with the update event chosen by `m_UpdateMode`
 * in the first class and fixed to the late update in the second. The first can add an offset and
 * limit the rotation, and handles a lost source in `StopFollowing`.
 */
#include "Core/Runtime/Common/TransformSync.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Transform.h"

namespace Palomir
{

PMR_REFLECT_ENUM(TransformSync::UpdateMode, None, Update, LateUpdate);
PMR_REFLECT_ENUM(TransformSync::SyncRotationMode, All, Y);

PMR_REFLECT(TransformSync, TransformTargetBehaviour)
{
    PMR_FIELD(syncRotation);
    PMR_FIELD(m_UpdateMode);
    PMR_FIELD(syncRotationMode);
    PMR_FIELD(m_SafeMode);
    PMR_FIELD(resetPositionWhenLostTarget);
    PMR_FIELD(m_Source);
    PMR_FIELD(offset);
}

PMR_REFLECT(TransformSyncOther, TransformTargetBehaviour)
{
    PMR_FIELD(m_SafeMode);
    PMR_FIELD(m_Source);
}

void TransformSync::Update()
{
    if (m_UpdateMode == UpdateMode::Update)
    {
        UpdateTransform(m_Source);
    }
}

void TransformSync::LateUpdate()
{
    if (m_UpdateMode == UpdateMode::LateUpdate)
    {
        UpdateTransform(m_Source);
    }
}

void TransformSync::UpdateTransform(const Ref<Transform>& sourceTransform)
{
    if (!sourceTransform)
    {
        // Outside safe mode the component stays enabled and resumes copying once a source is set.
        // After a stop in safe mode it must be enabled again as well.
        if (m_SafeMode)
        {
            StopFollowing();
        }
        return;
    }
    runtimeSource = sourceTransform;
    target()->setPosition(sourceTransform->position() + offset);
    if (syncRotation)
    {
        // In Y mode a source turned to (30, 90, 0) gives the target (0, 90, 0).
        target()->setRotation(syncRotationMode == SyncRotationMode::Y
                                  ? Quaternion::Euler(0.0f, sourceTransform->eulerAngles().y, 0.0f)
                                  : sourceTransform->rotation());
    }
}

void TransformSync::StopFollowing()
{
    setEnabled(false);
    if (resetPositionWhenLostTarget)
    {
        target()->setLocalRotation(Quaternion::identity);
        target()->setLocalPosition(offset);
    }
}

void TransformSyncOther::LateUpdate()
{
    // Safe mode watches the target here, not the source: without a source the component stays
    // enabled and waits. Outside safe mode the target must exist whenever there is a source.
    if (m_SafeMode && !target())
    {
        setEnabled(false);
    }
    else if (m_Source)
    {
        target()->SetPositionAndRotation(m_Source->position(), m_Source->rotation());
    }
}

} // namespace Palomir
