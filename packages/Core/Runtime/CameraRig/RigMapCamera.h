#pragma once

#include "CameraRig/RigBrain.h"
#include "Core/Runtime/CameraRig/CameraServices.h"
#include "Core/Runtime/CameraRig/MapCameraRootBase.h"
#include "Core/Runtime/CameraRig/PmrCameraLookupService.h"
#include "Core/Runtime/Quality/IPmrQualitySettings.h"
#include "Tween/Ease.h"

#include <span>

namespace Engine
{
class CameraOffset;
class FramingTransposer;
class ImpulseListener;
class ImpulseSource;
class PovAim;
class RigCore;
class VirtualCamera;
} // namespace Engine

namespace Palomir
{

class CameraStateModule;
class CommonVirtualCameraControl;
class IMainCameraEnableHandler;
class PmrCameraStackControlBehaviour;
class PoseHeightOffsetAsset;
class RigMapCameraInputAxisProviderBase;

/// The bands of priority that the game code gives to virtual cameras.
enum class VirtualCameraPriority
{
    Lowest = 0,
    Default = 10,
    Scene = 20,
    Plot = 30,
};

/// A scene's map camera: the root of its camera rig, and the game code's handle on the main camera and on the default
/// virtual camera that follows the player. When it wakes it installs itself in `PmrCameraLocator`; if another is alive
/// it logs an error and deactivates its object instead.
///
/// The rig needs a main camera. An operation on a part that the scene left unset raises `NullReferenceError`, unless
/// its comment says otherwise. "The body" is that of the default virtual camera.
class RigMapCamera : public MapCameraRootBase, public IPmrMainCameraService, public IPmrMapCamera, public IPmrCamera
{
    PMR_DESCRIBED;

public:
    class CameraDistanceModifier;
    class CameraPostEffectConfig;
    class HUDCameraService;

    // The cameras.

    Ref<Camera> mainBaseCamera() const override { return m_MainBaseCamera; }
    Ref<Camera> mainCamera() const override { return m_MainCamera; }
    Ref<Camera> mainUICamera() const override { return m_MainUICamera; }
    void setMainUICamera(Ref<Camera> camera) { m_MainUICamera = std::move(camera); }
    Ref<Camera> mainHUD3DCamera() const { return m_MainHUD3DCamera; }
    void setMainHUD3DCamera(Ref<Camera> camera) { m_MainHUD3DCamera = std::move(camera); }
    Ref<Camera> mainHUD2DCamera() const { return m_MainHUD2DCamera; }
    void setMainHUD2DCamera(Ref<Camera> camera) { m_MainHUD2DCamera = std::move(camera); }

    /// The rig's own, or else the enabled camera tagged "MainActorCamera". Raises `Error` when there is neither.
    Ref<Camera> GetActorCamera() const;

    Ref<Transform> mainCameraTransform() const override;
    Ref<Transform> cachedTransform() const { return mainCameraTransform(); }
    Ref<IPmrMapCamera> mainMapCamera() const override { return const_cast<RigMapCamera*>(this); }
    int overlayMainCameraCount() const override;
    bool mainMapCameraIsActiveAndEnabled() const override { return IsCameraActiveAndEnabled(); }

    /// Empty without a main camera.
    std::span<const float> layerCullDistances() const;

    // As a camera of the lookup, in which it does not list itself.

    Ref<Camera> targetCamera() const override { return m_MainCamera; }
    const std::string& group() const override { return m_Group; }
    const std::string& name() const override { return Behaviour::name(); }
    bool isActiveAndEnabled() const override { return Behaviour::isActiveAndEnabled(); }
    int priority() const override { return m_Priority; }
    bool IsCameraActiveAndEnabled() const override;
    void SetCameraEnable(bool flag) override;

    // What is drawn.

    /// False hides the scene but leaves the camera on; `cameraStateModule` switches the camera itself.
    bool enableMainCamera() const override;
    void setEnableMainCamera(bool enable) override;
    const Ref<CameraStateModule>& cameraStateModule() const { return m_CameraStateModule; }

    /// The first on an active object of the rig, or empty.
    Ref<PmrCameraStackControlBehaviour> GetCameraStackControl() const;
    /// Does nothing without a stack control.
    void SetCameraStack(const std::string& settingName);

    /// Does nothing for a camera that has no post-effect configuration.
    void SetCameraBlur(std::string_view cameraName, float blur);
    static bool GetEnablePosEffect() { return enablePostEffectWithSetting && enablePostEffect; }
    void OnQualityChange(const Ref<IPmrQualitySettings>& settings, PmrQualitySettingMode mode);

    // The targets of the default virtual camera. Where there is a `now`, it makes no difference.

    bool GetFollowTarget(Ref<Transform>& target) const override;
    bool GetLookAtTarget(Ref<Transform>& target) const override;

    /// These three make the rig's default targets the camera's, after moving them to any positions given.
    void SetDefaultCameraTarget() override;
    void SetDefaultCameraTarget(Vector3 position) override { SetDefaultCameraTarget(position, position); }
    void SetDefaultCameraTarget(Vector3 lookAt, Vector3 follow) override;

    /// These two only move a default target.
    void SetDefaultCameraTargetLookAt(Vector3 position) override;
    void SetDefaultCameraTargetFollow(Vector3 position) override;

    void SetLookAt(const Ref<Transform>& target);
    /// Looks at `spot`, moved to the position.
    void SetLookAt(Vector3 position, bool now);

    void SetFollowTarget(const Ref<Transform>& target);
    /// A pointer that is not valid leaves the camera without a target.
    void SetFollowTarget(const Ref<PmrEntityPtr>& targetPtr, bool now) override;

    /// These two set the look-at target too.
    void StartFollow(const Ref<PmrEntityPtr>& targetPtr, bool now);
    void StopFollow();

    /// Retargets every enabled virtual camera but those whose targets are pinned by `CameraRigSetFollowLookAt`. One
    /// that looks at a target group goes on looking at it.
    void SetActiveVirtualCameraFollowLookAt(const Ref<Transform>& follow, const Ref<Transform>& lookAt);

    /// Hands the view to the "NoFollow" camera, if the rig has one, at the default camera's position. After a change of
    /// follow target it waits half a second for the default camera to arrive.
    void ActiveNoFollowCamera();
    /// Takes the view back from it, or calls the pending switch off.
    void ResetFollow();

    // Zoom.

    /// These two are -1 without a body.
    float cameraDistance() const override;
    float maxCameraDistance() const override;

    /// The body's camera distance, which is not held to its limits here.
    float distance() const;
    void setDistance(float distance);
    void SetDistanceOffset(float offset);
    Ref<ICameraDistanceModifier> GetCameraDistanceModifier() override { return m_CameraDistanceModifier; }

    /// Drives the distance offset of the first virtual camera by the curve, scaled by `speed`.
    void DOCurveZoom(const AnimationCurve& curve, float duration, float speed);

    // Framing and blending.

    /// These four do nothing, or give zero, without a body.
    void SetDeadZone(float width, float height);
    void SetSoftZone(float width, float height);
    Vector3 GetBodyDamping() const;
    void SetBodyDamping(Vector3 damping);

    /// Uses the damping for one frame, then returns to the one that the body had at wake.
    void SetCameraDampingThenRestore_Impl(Vector3 damping);
    /// Makes the camera jump onto its target.
    void ResetCameraPositionNow() { SetCameraDampingThenRestore_Impl(Vector3::zero); }
    /// Plays the pose's damping curve, if it has one. The damping stays where the curve ends.
    void SetCameraDampingThenRestore(const Ref<PoseHeightOffsetAsset>& asset);

    /// Each reset undoes the latest offset that is still in force.
    void SetTrackedObjectOffset(Vector3 offset);
    void ResetTrackedObjectOffset();

    void SetCameraOffset(Vector3 offset);
    void SetCameraOffset_ApplyAfter(RigStage stage);

    /// Does nothing without an enabled brain.
    void SetDefaultBlend(BlendStyle style, float time, const AnimationCurve& customCurve);
    /// Puts the first virtual camera at the camera's pose and leaves it with the lowest priority, so that the brain
    /// blends from there to the next one. `ease` makes no difference.
    void StartBlend(const Ref<Camera>& camera, float duration, Ease ease);

    // Camera shakes.

    /// The source on the object of that name, or else the first. Raises `RangeError` when the rig has none.
    Ref<ImpulseSource> GetSource(std::string_view impulseSourceName) const;

    /// The three times stay set for the source's later impulses.
    void GenerateImpulse(std::string_view impulseSourceName, Vector3 position, Vector3 velocity, float attackTime,
                         float sustainTime, float decayTime);
    void GenerateImpulse(std::string_view impulseSourceName, Vector3 velocity);

    void SetImpulseListener_Use2DDistance(bool use2DDistance);
    void SetImpulseListener_Gain(float gain);
    void SetImpulseListener_ApplyAfter(RigStage stage);
    void SetImpulseListener_ChannelMask(int channelMask);

    // The player's aim.

    const Ref<PovAim>& pov() const { return m_Pov; }
    /// The aim takes on the recentering asked for so far.
    void setPov(Ref<PovAim> pov);
    void SetXAxisValue(float value);
    void SetYAxisValue(float value);

    void SetLockRecenteringState(bool locked) override { m_lockRecentering = locked; }
    /// Model 1 is the horizontal axis, 2 the vertical one, any other both. Ignored while locked or without an aim.
    void EnableRecentering(bool enable, int model);
    void AutoWalkCamera(bool enable, int model) { EnableRecentering(enable, model); }

    // Calls that game code may make on any map camera, and that this rig deliberately ignores.

    void UpdateImpulseSourcePos(Vector3 position) {}
    void SetImpulseSource_AmplitudeGain(float gain) {}
    void SetImpulseSource_FrequencyGain(float gain) {}
    void SetImpulseSource_TimeEnvelopeAttackTime(float time) {}
    void SetImpulseSource_TimeEnvelopeSustainTime(float time) {}
    void SetImpulseSource_TimeEnvelopeDecayTime(float time) {}
    void SetImpulseSource_ImpactRadius(float radius) {}
    void SetImpulseSource_DissipationDistance(float distance) {}
    void SetXAxisParam(float accelerationTime, float decelerationTime, float maxSpeed, int speedMode) {}
    void SetYAxisParam(float accelerationTime, float decelerationTime, float maxSpeed, int speedMode) {}
    void EnablePostEffect(bool enable) {}
    void EnableSwitchSceneEffect(bool enable) {}
    void ForceUpdate() {}
    void OnQualityChangePostEffect(bool enable) {}
    void SetFollowSpeedRatioAndLookAtGroundOnly(float speedRatio, bool lookAtGroundOnly) {}
    void TweenZoom(float zoom, float startDuration, bool startSpeedBase, Ease startEase, float delay, float endDuration,
                   bool endSpeedBase, Ease endEase, bool skipEnd)
    {
    }

    // This rig has no remote control: each raises `NotImplementedError`.

    void OnRemoteControlAngleChange(Vector2 delta);
    void OnRemoteControlAngleChange(float deltaX, float deltaY);
    void OnRemoteControlDistanceChange(float delta);
    void OnRemoteControlMouseWheel(float delta);

    static inline bool enablePostEffect = true;             ///< Wanted by the game code.
    static inline bool enablePostEffectWithSetting = false; ///< Allowed by the quality level.

    Ref<CommonVirtualCameraControl> virtualCameraControl; ///< Found on the same object at wake.
    Ref<Transform> spot;                                  ///< A free point to look at.
    Ref<VirtualCamera> defaultVcam;
    std::vector<Ref<ImpulseSource>> impulseSources;
    Ref<ImpulseListener> impulseListener;
    Ref<RigMapCameraInputAxisProviderBase> inputAxisProvider; ///< Optional.
    Ref<CameraOffset> cameraOffset;
    int defaultRendererIndex = 0;
    int invisibleRendererIndex = 0; ///< Used while `enableMainCamera` is false.

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct RigMapCameraFollowState
    {
        Vector3 trackedObjectOffset;
    };

    static Ref<RigMapCamera>& s_Instance();
    static const Ref<RigCore>& s_CameraRigCore();

    void TakeOverMainCamera();
    void CreateModules();
    void InstallServices();
    void OnCameraEnableChanged(bool flag);

    /// Answers whether the rig has that camera.
    bool SwitchToNoFollowCamera();
    Routine SwitchToNoFollowCameraLater();
    Ref<VirtualCamera> FindNoFollowCamera() const;

    void StartDampingRoutine(Routine routine);
    Routine RestoreDamping();
    Routine PlayDampingCurve(Ref<PoseHeightOffsetAsset> asset);

    Ref<Transform> m_DefaultFollowTarget;
    Ref<Transform> m_DefaultLookAtTarget;
    std::string m_Group;
    int m_Priority = 0;
    std::vector<Ref<CameraPostEffectConfig>> m_CameraPostEffectConfig;
    Ref<PovAim> m_Pov;

    Ref<ICameraDistanceModifier> m_CameraDistanceModifier;
    Ref<IMainCameraEnableHandler> m_MainCameraEnableHandler;
    Ref<CameraStateModule> m_CameraStateModule;

    Ref<FramingTransposer> m_FramingTransposer;
    Vector3 m_CacheDamping; ///< The body's at wake.
    RoutineHandle m_SetBodyDampingRoutine;
    std::vector<RigMapCameraFollowState> m_RigMapCameraFollowState;

    bool isFirstSetFollow = false; ///< The follow target was set since the no-follow camera last took over.
    RoutineHandle delayExecutionRoutine;

    bool m_lockRecentering = false;
    bool m_HorizontalRecentering = false;
    bool m_VerticalRecentering = false;
};

/// The head-up display's cameras as a map camera named them when it woke; the game code may replace them.
class RigMapCamera::HUDCameraService final : public IPmrHUDCameraService
{
public:
    Ref<Camera> mainCamera() const override { return m_MainCamera; }
    void setMainCamera(Ref<Camera> camera) { m_MainCamera = std::move(camera); }
    Ref<Camera> uiCamera() const override { return m_UICamera; }
    void setUICamera(Ref<Camera> camera) { m_UICamera = std::move(camera); }
    Ref<Camera> HUD2DCamera() const override { return m_HUD2DCamera; }
    void setHUD2DCamera(Ref<Camera> camera) { m_HUD2DCamera = std::move(camera); }
    Ref<Camera> HUD3DCamera() const override { return m_HUD3DCamera; }
    void setHUD3DCamera(Ref<Camera> camera) { m_HUD3DCamera = std::move(camera); }

private:
    Ref<Camera> m_MainCamera;
    Ref<Camera> m_UICamera;
    Ref<Camera> m_HUD2DCamera;
    Ref<Camera> m_HUD3DCamera;
};

} // namespace Palomir
