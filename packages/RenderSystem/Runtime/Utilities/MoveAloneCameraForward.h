#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// One object kept in front of another along the camera's view.
struct ControlTransform
{
    int id = 0;
    float distance = 0.0f;
    Ref<Transform> controlTransform;   ///< What is moved.
    Ref<Transform> referenceTransform; ///< What it keeps its distance from.
};

/// Keeps objects a set distance in front of their references along the main camera's forward axis, late in every
/// frame once one has been added. A record whose transforms are gone is dropped, one a frame.
class MoveAloneCameraForward : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// A record without a distance takes this component's, which is written back into it.
    void Add(ControlTransform& controlTransform);
    /// Puts the first record of that id back to its parent's origin and drops it.
    void Remove(int id);
    /// Adds every record to the target, then forgets them; into itself, nothing changes.
    void CopyToAndClear(MoveAloneCameraForward& target);

    const std::vector<ControlTransform>& controlTransforms() const { return m_ControlTransforms; }

    float distance = 1.0f;
    float weight = 0.0f; ///< Of the distance, clamped to 0..1 when used.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Ref<Transform> m_ControlTransform;
    Ref<Transform> m_ReferenceTransform;
    Ref<Transform> m_CameraTransform;
    std::vector<ControlTransform> m_ControlTransforms;
    bool m_UpdateDirty = false;
};

} // namespace Palomir
