#pragma once

#include "Core/Runtime/CameraRig/PmrCameraLookupService.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Lists a camera in the locator's lookup, under its object's name and its group, from its wake until it is destroyed.
/// In a priority mutex group, enabling and disabling this component is how a camera wins or gives up its turn.
class PmrCamera : public Behaviour, public IPmrCamera
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view DefaultGroup = "Default";

    Ref<Camera> targetCamera() const override { return m_TargetCamera; }
    const std::string& group() const override { return m_Group; }
    const std::string& name() const override { return Behaviour::name(); }
    bool isActiveAndEnabled() const override { return Behaviour::isActiveAndEnabled(); }
    int priority() const override { return m_Priority; }
    bool IsCameraActiveAndEnabled() const override;

    /// Switches the target camera and what is related to it. Does nothing when the camera is in that state already.
    void SetCameraEnable(bool flag) override;

    /// To be called after the target camera's field was changed.
    void OnTargetCameraChanged();

    bool priorityMutexGroup = false;

protected:
    void Awake() override;
    void OnEnable() override { UpdateMutexGroup(); }
    void OnDisable() override { UpdateMutexGroup(); }
    void OnDestroy() override;

    Ref<Camera> m_TargetCamera; ///< The camera on the same object unless set.
    Ref<Transform> m_CacheCameraTransform;

private:
    void UpdateMutexGroup() const;
    void SwitchRelated(bool flag) const;

    int m_Priority = 0;
    std::string m_Group{DefaultGroup};
    bool m_ControlChildSceneObject = false; ///< The direct children of this object are switched too.
    std::vector<Ref<SceneObject>> m_TargetCameraRelatedSceneObjects;
    std::vector<Ref<Component>> m_TargetCameraRelatedBehaviours;
    EngineEvent<> m_OnCameraEnableEvent;
    EngineEvent<> m_OnCameraDisableEvent;
};

/// A listed camera that, while it is on, copies another camera's pose and projection late in every frame.
class PmrCameraSync : public PmrCamera
{
    PMR_DESCRIBED;

public:
    /// To be called after the source camera's field was changed.
    void OnSourceCameraChanged();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<Camera> m_SourceCamera;
    Ref<Transform> m_CacheSourceCameraTransform;
};

} // namespace Palomir
