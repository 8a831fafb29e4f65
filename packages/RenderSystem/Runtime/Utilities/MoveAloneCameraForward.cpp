/*
 * Places each controlled transform at its reference's position plus a stretch along the main
 * camera's forward axis. Records come from `Add`, or in an editor scene from the component's own
 * two authored transforms. `LateUpdate` does the placing, and waits until a record has been added
 * and a main camera can be found. `Remove` and `OnDisable` set the local position to zero as they
 * let go of a record.
 */
#include "RenderSystem/Runtime/Utilities/MoveAloneCameraForward.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(MoveAloneCameraForward, Behaviour)
{
    PMR_FIELD(distance);
    PMR_FIELD(weight);
    PMR_FIELD(m_ControlTransform);
    PMR_FIELD(m_ReferenceTransform);
}

void MoveAloneCameraForward::Add(ControlTransform& controlTransform)
{
    // A distance of 0 counts as unset, so a record can't ask for exactly 0.
    if (Maths::Approximately(controlTransform.distance, 0.0f))
    {
        controlTransform.distance = distance;
    }
    m_ControlTransforms.push_back(controlTransform);
    m_UpdateDirty = true;
}

void MoveAloneCameraForward::Remove(int id)
{
    const auto found = std::ranges::find(m_ControlTransforms, id, &ControlTransform::id);
    if (found != m_ControlTransforms.end())
    {
        if (found->controlTransform)
        {
            found->controlTransform->setLocalPosition(Vector3::zero);
        }
        m_ControlTransforms.erase(found);
    }
}

// Into itself, the records would be appended to the list being walked and then all dropped: they stay as they are.
void MoveAloneCameraForward::CopyToAndClear(MoveAloneCameraForward& target)
{
    if (&target == this)
    {
        return;
    }
    for (ControlTransform& record : m_ControlTransforms)
    {
        // `Add` fills in an unset distance from the target's own. The objects aren't moved back,
        // since the target goes on placing them.
        target.Add(record);
    }
    m_ControlTransforms.clear();
}

void MoveAloneCameraForward::OnEnable()
{
    if (!PmrGameFrame::isEditorScene)
    {
        return;
    }
    // Clearing first keeps repeated enabling from piling up copies of the authored record.
    m_ControlTransforms.clear();
    m_ControlTransforms.push_back({0, distance, m_ControlTransform, m_ReferenceTransform});
    m_UpdateDirty = true;
}

void MoveAloneCameraForward::OnDisable()
{
    for (const ControlTransform& record : m_ControlTransforms)
    {
        if (record.controlTransform)
        {
            record.controlTransform->setLocalPosition(Vector3::zero);
        }
    }
    m_ControlTransforms.clear();
}

void MoveAloneCameraForward::LateUpdate()
{
    // The flag is never lowered again, so it only holds work back until the first record arrives.
    if (!m_UpdateDirty)
    {
        return;
    }
    // The camera may appear later than this component, so the lookup is repeated each frame until
    // it succeeds, and its result is then kept.
    if (!m_CameraTransform)
    {
        const Ref<IPmrMainCameraService> service = PmrCameraLocator::mainCameraService();
        m_CameraTransform = service ? service->mainCameraTransform() : nullptr;
        if (!m_CameraTransform)
        {
            return;
        }
    }
    const Vector3 forward = m_CameraTransform->forward();
    // With a distance of 2, a weight of 0.25 puts the object 0.5 ahead of its reference; a weight
    // of 3 counts as 1 and puts it 2 ahead. At weight 0 it sits on the reference.
    const float share = Maths::Clamp01(weight);
    std::ptrdiff_t broken = -1;
    for (std::size_t index = 0; index < m_ControlTransforms.size(); ++index)
    {
        const ControlTransform& record = m_ControlTransforms[index];
        if (!record.controlTransform || !record.referenceTransform)
        {
            // Only noted here, because erasing would shift the records still to be walked. A later
            // broken record overwrites the index: with 1 and 3 broken, 3 goes this frame and 1 the
            // next.
            broken = static_cast<std::ptrdiff_t>(index);
            continue;
        }
        record.controlTransform->setPosition(record.referenceTransform->position() +
                                             forward * (record.distance * share));
    }
    if (broken >= 0)
    {
        m_ControlTransforms.erase(m_ControlTransforms.begin() + broken);
    }
}

} // namespace Palomir
