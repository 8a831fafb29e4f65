#pragma once

#include "Base/Collections/SnapshotList.h"

namespace Engine
{

class RigBrain;
class VirtualCameraBase;

/// The registry of the enabled virtual cameras and brains, which enter and leave it themselves. After the late updates
/// of every frame it has each camera work out its shot, then each brain show the first camera.
class RigCore final : public virtual Object
{
public:
    static const Ref<RigCore>& instance();

    /// The enabled virtual cameras in their present order of precedence.
    SnapshotList<Ref<VirtualCameraBase>>::View virtualCameras();

    /// The first of them, or empty.
    Ref<VirtualCameraBase> firstVirtualCamera();

    /// The brain that has been enabled the longest, or empty.
    Ref<RigBrain> firstBrain() const;

private:
    friend class RigBrain;
    friend class VirtualCameraBase;

    static bool Precedes(const Ref<VirtualCameraBase>& a, const Ref<VirtualCameraBase>& b);

    void Add(VirtualCameraBase& camera);
    void Remove(VirtualCameraBase& camera);
    void Add(RigBrain& brain);
    void Remove(RigBrain& brain);
    void UpdateFrame();

    SnapshotList<Ref<VirtualCameraBase>> m_Cameras;
    SnapshotList<Ref<RigBrain>> m_Brains;
    int m_EnableCount = 0;
};

} // namespace Engine
