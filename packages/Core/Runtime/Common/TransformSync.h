#pragma once

#include "Core/Runtime/Common/TransformTargetBehaviour.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir
{

/// Copies a source's world position and rotation to its target every frame. Without a source it copies nothing, and in
/// safe mode it then disables itself.
class TransformSync : public TransformTargetBehaviour
{
    PMR_DESCRIBED;

public:
    enum class UpdateMode
    {
        None = 0, ///< A subclass chooses the moment.
        Update = 1,
        LateUpdate = 2,
    };

    enum class SyncRotationMode
    {
        All = 0,
        Y = 1, ///< Only the yaw, so that the target stays upright.
    };

    const Ref<Transform>& source() const { return m_Source; }
    void setSource(Ref<Transform> source) { m_Source = std::move(source); }

    bool syncRotation = true;
    SyncRotationMode syncRotationMode = SyncRotationMode::All;
    bool resetPositionWhenLostTarget = false; ///< In safe mode, losing the source leaves the target at local `offset`.
    Vector3 offset;                           ///< Added to the source's position, along the world's axes.
    Ref<Transform> runtimeSource;             ///< The source of the last copy.

protected:
    void Update() override;
    void LateUpdate() override;

    virtual void UpdateTransform(const Ref<Transform>& sourceTransform);

    UpdateMode m_UpdateMode = UpdateMode::LateUpdate;
    bool m_SafeMode = true;

private:
    void StopFollowing();

    Ref<Transform> m_Source;
};

/// Copies a source's world position and rotation to its target, late in every frame that has a source. In safe mode it
/// disables itself when the target is gone.
class TransformSyncOther : public TransformTargetBehaviour
{
    PMR_DESCRIBED;

protected:
    void LateUpdate() override;

private:
    bool m_SafeMode = true;
    Ref<Transform> m_Source;
};

} // namespace Palomir
