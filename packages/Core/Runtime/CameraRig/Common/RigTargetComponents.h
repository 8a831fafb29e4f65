#pragma once

#include "CameraRig/RigExtensions.h"

namespace Engine
{
class TargetGroup;
class VirtualCamera;
} // namespace Engine

namespace Palomir
{

/// Pins the targets of the virtual camera on its object: it sets them when it is enabled and when the camera takes
/// over from another, and the map camera's retargeting passes that camera by.
class CameraRigSetFollowLookAt : public RigExtension
{
public:
    Ref<VirtualCameraBase> virtualCamera; ///< The one on the same object unless set.
    bool isUpdateCheck = false;           ///< Sets them in every frame too.
    Ref<Transform> follow;
    Ref<Transform> lookAt;

protected:
    void OnEnable() override;
    void OnAfterStage(RigStage stage, Shot& shot) override;
    bool OnTookOver(const Ref<VirtualCameraBase>& previous) override;

private:
    void Apply() const;
};

/// When enabled, gives the virtual camera on its object the targets of the map camera's default one.
class CameraRigSetFollowLookAtWithMapCamera : public Behaviour
{
protected:
    void Awake() override;
    void OnEnable() override;

private:
    Ref<VirtualCamera> m_VirtualCamera;
};

/// Turns the target group on its object, at a limited speed, to face from one of its members to another. It waits while
/// either is missing.
class RigMapCameraDueTargetGroupForward : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Ref<Transform> MemberAt(int index) const;

    Ref<TargetGroup> m_CameraRigTargetGroup;
    float m_Speed = 1.0f; ///< Degrees per second.
    int m_SourceIndex = 0;
    int m_TargetIndex = 1;
    Ref<Transform> m_CachedTransform;
};

} // namespace Palomir
