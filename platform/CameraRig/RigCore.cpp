/*
 * Holds one shared registry, made on first use, and drives it once a frame. Cameras sit in a list
 * that is put in order when it is read, while brains stay in the order they were enabled. A frame
 * updates the enabled cameras before it picks the first, and hands that one to the enabled brains.
 */
#include "CameraRig/RigCore.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "CameraRig/RigBrain.h"
#include "CameraRig/VirtualCameraBase.h"
#include "Engine/Frame/FrameLoop.h"

namespace Engine
{

namespace
{

template <class View>
auto FirstOf(const View& view)
{
    return view.size() > 0 ? *view.begin() : nullptr;
}

} // namespace

const Ref<RigCore>& RigCore::instance()
{
    Ref<RigCore>& core = Immortal<Ref<RigCore>, RigCore>();
    if (!core)
    {
        core = New<RigCore>();
        // Subscribed only when the core is made, so the frame update runs once however often this
        // is called.
        FrameLoop::On(FrameStage::AfterLateUpdate) += Bind(core, &RigCore::UpdateFrame);
    }
    return core;
}

SnapshotList<Ref<VirtualCameraBase>>::View RigCore::virtualCameras()
{
    // Priorities are plain fields, so the order is checked at every read.
    if (!std::ranges::is_sorted(m_Cameras.Snapshot(), &Precedes))
    {
        // Edited only when the order is broken, so frames with steady priorities just read the
        // list.
        StableSort(m_Cameras.Edit(), &Precedes);
    }
    return m_Cameras.Snapshot();
}

Ref<VirtualCameraBase> RigCore::firstVirtualCamera()
{
    return FirstOf(virtualCameras());
}

Ref<RigBrain> RigCore::firstBrain() const
{
    return FirstOf(m_Brains.Snapshot());
}

bool RigCore::Precedes(const Ref<VirtualCameraBase>& a, const Ref<VirtualCameraBase>& b)
{
    // Between equal priorities the larger enable number goes first: a 10 enabled third precedes a
    // 10 enabled first.
    return a->priority != b->priority ? a->priority > b->priority : a->m_EnableOrder > b->m_EnableOrder;
}

void RigCore::Add(VirtualCameraBase& camera)
{
    // Counted anew at each enabling, so a camera switched off and on again goes ahead of its
    // equals.
    camera.m_EnableOrder = ++m_EnableCount;
    m_Cameras.Edit().emplace_back(&camera);
}

void RigCore::Remove(VirtualCameraBase& camera)
{
    RemoveFirst(m_Cameras.Edit(), &camera);
}

void RigCore::Add(RigBrain& brain)
{
    m_Brains.Edit().emplace_back(&brain);
}

void RigCore::Remove(RigBrain& brain)
{
    RemoveFirst(m_Brains.Edit(), &brain);
}

void RigCore::UpdateFrame()
{
    for (const Ref<VirtualCameraBase>& camera : virtualCameras())
    {
        // The update of an earlier camera may have switched this one off or destroyed it.
        if (camera && camera->isActiveAndEnabled())
        {
            Guard([&] { camera->UpdateShot(); });
        }
    }
    // Chosen once: a camera that a listener enables has no shot until the next frame.
    const Ref<VirtualCameraBase> live = firstVirtualCamera();
    for (const Ref<RigBrain>& brain : m_Brains.Snapshot())
    {
        if (brain && brain->isActiveAndEnabled())
        {
            Guard([&] { brain->Show(live); });
        }
    }
}

} // namespace Engine
