/*
 * Brings a scene's map camera to life and makes it the one that the locator answers with. Awake
 * claims the single instance, takes over the main camera, builds the helper modules around it and
 * installs the services last. From then on LateUpdate drives the zoom, bound events bring in
 * quality and camera changes, and the remaining methods work on the main camera, the stack
 * control, the effect configs or the enable handler. On destruction a small stand-alone service
 * with the last answers takes its place in the locator.
 */
#include "Core/Runtime/CameraRig/RigMapCamera.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "CameraRig/Impulses.h"
#include "CameraRig/RigCore.h"
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/CameraRig/CameraDistanceModifier.h"
#include "Core/Runtime/CameraRig/CameraPostEffectConfig.h"
#include "Core/Runtime/CameraRig/CameraRigUtils.h"
#include "Core/Runtime/CameraRig/CameraStateModule.h"
#include "Core/Runtime/CameraRig/CommonVirtualCameraControl.h"
#include "Core/Runtime/CameraRig/MainCameraEnableHandler.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCameraInputAxisProviderBase.h"
#include "Core/Runtime/CameraRig/Stack/PmrCameraStackControlBehaviour.h"
#include "Core/Runtime/Quality/PmrQualityGlobalSettings.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

// The map camera's wake, its cameras and what they draw. Its targets are in RigMapCameraTargets.cpp, and its zoom,
// framing, shakes and aim in RigMapCameraMotion.cpp.

PMR_REFLECT_ENUM(VirtualCameraPriority, Lowest, Default, Scene, Plot);

PMR_REFLECT(RigMapCamera, MapCameraRootBase, IPmrMainCameraService, IPmrMapCamera, IPmrCamera)
{
    PMR_FIELD(spot);
    PMR_FIELD(defaultVcam);
    PMR_FIELD(impulseSources);
    PMR_FIELD(impulseListener);
    PMR_FIELD(inputAxisProvider);
    PMR_FIELD(cameraOffset);
    PMR_FIELD(defaultRendererIndex);
    PMR_FIELD(invisibleRendererIndex);
    PMR_FIELD(m_DefaultFollowTarget);
    PMR_FIELD(m_DefaultLookAtTarget);
    PMR_FIELD(m_Group);
    PMR_FIELD(m_Priority);
    PMR_FIELD(m_CameraPostEffectConfig);
    PMR_FIELD(m_Pov);
}

namespace
{

constexpr std::string_view k_RootTag = "MainCameraRoot";
constexpr std::string_view k_ActorCameraTag = "MainActorCamera";

/// The last answers of a destroyed map camera. That reads as empty through every reference, yet the locator must go on
/// answering for it until the next one wakes; cameras that outlive the rig are still found.
class FormerMapCameraService final : public IPmrMainCameraService
{
public:
    // Copies the answers at once and keeps no link to the source, which is about to be gone and
    // could not be asked later.
    explicit FormerMapCameraService(const IPmrMainCameraService& service)
        : m_BaseCamera(service.mainBaseCamera()),
          m_Camera(service.mainCamera()),
          m_UICamera(service.mainUICamera()),
          m_OverlayCount(service.overlayMainCameraCount())
    {
    }

    Ref<Camera> mainBaseCamera() const override { return m_BaseCamera; }
    Ref<Camera> mainCamera() const override { return m_Camera; }
    Ref<Camera> mainUICamera() const override { return m_UICamera; }
    Ref<Transform> mainCameraTransform() const override { return m_Camera ? m_Camera->transform() : nullptr; }
    // There is no map camera to offer any more, so the locator's search for a live virtual camera
    // ends in null while this service is installed.
    Ref<IPmrMapCamera> mainMapCamera() const override { return nullptr; }
    int overlayMainCameraCount() const override { return m_OverlayCount; }
    // The camera may have been destroyed along with the rig, so the reference is tested at each
    // read.
    bool mainMapCameraIsActiveAndEnabled() const override { return m_Camera && m_Camera->isActiveAndEnabled(); }

private:
    Ref<Camera> m_BaseCamera;
    Ref<Camera> m_Camera;
    Ref<Camera> m_UICamera;
    int m_OverlayCount;
};

// The remote control handlers at the end of this file all come here, so calling one is an error
// and not an input that is silently dropped.
[[noreturn]] void RaiseNoRemoteControl()
{
    throw NotImplementedError("The map camera has no remote control.");
}

} // namespace

// The slot is not cleared in OnDestroy: a destroyed map camera reads as empty through this
// reference, which lets the next one claim it in Awake.
Ref<RigMapCamera>& RigMapCamera::s_Instance()
{
    return Immortal<Ref<RigMapCamera>, RigMapCamera>();
}

const Ref<RigCore>& RigMapCamera::s_CameraRigCore()
{
    return RigCore::instance();
}

void RigMapCamera::Awake()
{
    // A surplus map camera logs the error, switches its object off and returns before it has
    // touched the main camera, the modules or the services, so the first one goes on undisturbed.
    // Its own module references stay empty.
    if (s_Instance())
    {
        EngineLog::Error(Format("场景镜头只能有一个,请删除{0}", name()));
        sceneObject()->SetActive(false);
        return;
    }
    s_Instance() = this;
    virtualCameraControl = GetComponent<CommonVirtualCameraControl>();
    // A tag that was set in the scene is kept; just an untagged root gets the default one.
    if (sceneObject()->CompareTag(SceneObject::k_Untagged))
    {
        sceneObject()->setTag(std::string(k_RootTag));
    }
    // The order matters from here on. The modules are built from the main camera and the
    // transposer, so both must be known first, and the services go in last so that nobody reaches
    // a half-built map camera through the locator.
    TakeOverMainCamera();
    m_FramingTransposer = defaultVcam ? defaultVcam->body() : nullptr;
    m_CacheDamping = GetBodyDamping();
    CreateModules();
    if (const auto stackControl = GetCameraStackControl(); stackControl && stackControl->enabled())
    {
        stackControl->InitializeCameraStackData(PmrCameraStackControlBehaviour::k_DefaultSettingName);
    }
    InstallServices();
}

void RigMapCamera::TakeOverMainCamera()
{
    if (!m_MainCamera)
    {
        m_MainCamera = GetComponentInChildren<Camera>();
    }
    // The rig's own camera is settled before this test, otherwise the rig could switch itself off.
    // The former camera's whole object is deactivated, not just its camera component.
    if (const Ref<Camera> former = Camera::main(); former && former != m_MainCamera)
    {
        former->sceneObject()->SetActive(false);
    }
    // Clears the local pose, so the camera takes its parent's pose exactly and any offset given to
    // it in the scene is dropped.
    m_MainCamera->transform()->setLocalRotation(Quaternion::identity);
    m_MainCamera->transform()->setLocalPosition(Vector3::zero);
}

void RigMapCamera::CreateModules()
{
    m_CameraStateModule = New<CameraStateModule>(m_MainCamera);
    m_CameraStateModule->onCameraEnableChanged += Bind(this, &RigMapCamera::OnCameraEnableChanged);
    for (const Ref<CameraPostEffectConfig>& config : m_CameraPostEffectConfig)
    {
        config->Initialize();
    }
    PmrQualityGlobalSettings::onQualitySettingsChange() += Bind(this, &RigMapCamera::OnQualityChange);
    m_CameraDistanceModifier = New<CameraDistanceModifier>(m_MainCamera, defaultVcam, m_FramingTransposer);
    m_MainCameraEnableHandler = New<DefaultMainCameraEnableHandler>();
    // The handler notes the culling mask as it is now. A mask that is changed on the camera later
    // lasts until the next call of setEnableMainCamera.
    m_MainCameraEnableHandler->SetRigMapCamera(this);
}

void RigMapCamera::InstallServices()
{
    PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(this));

    const auto hud = New<HUDCameraService>();
    hud->setMainCamera(m_MainCamera);
    hud->setUICamera(m_MainUICamera);
    hud->setHUD2DCamera(m_MainHUD2DCamera);
    hud->setHUD3DCamera(m_MainCamera); // Meant: not m_MainHUD3DCamera.
    PmrCameraLocator::SetService(Ref<IPmrHUDCameraService>(hud));
}

void RigMapCamera::LateUpdate()
{
    // A surplus map camera that is activated again has no zoom.
    if (m_CameraDistanceModifier)
    {
        m_CameraDistanceModifier->OnUpdate();
    }
}

void RigMapCamera::OnDestroy()
{
    // Acts only while this object is the installed service. When a surplus map camera is
    // destroyed, the locator still holds the first one and must keep it. The HUD service is not
    // replaced here.
    if (PmrCameraLocator::mainCameraService() == this)
    {
        PmrCameraLocator::SetService(Ref<IPmrMainCameraService>(New<FormerMapCameraService>(*this)));
    }
}

void RigMapCamera::OnCameraEnableChanged(bool flag)
{
    if (inputAxisProvider)
    {
        inputAxisProvider->enableInput = flag;
    }
}

Ref<Camera> RigMapCamera::GetActorCamera() const
{
    // Without an assigned camera, each call searches by tag again, and a miss raises an error
    // where the other camera getters would give null.
    return m_MainActorCamera ? m_MainActorCamera : CameraRigUtils::RequireCamera(k_ActorCameraTag);
}

Ref<Transform> RigMapCamera::mainCameraTransform() const
{
    return m_MainCamera ? m_MainCamera->transform() : nullptr;
}

int RigMapCamera::overlayMainCameraCount() const
{
    return CountOf(m_DefaultOverlayMainCameras);
}

std::span<const float> RigMapCamera::layerCullDistances() const
{
    // The span looks into the camera's own storage, so use it at once and do not keep it beyond
    // the camera's life. No camera gives an empty span.
    return m_MainCamera ? std::span<const float>(m_MainCamera->layerCullDistances) : std::span<const float>();
}

bool RigMapCamera::IsCameraActiveAndEnabled() const
{
    return m_MainCamera && m_MainCamera->isActiveAndEnabled();
}

void RigMapCamera::SetCameraEnable(bool flag)
{
    // Switches the camera component itself, unlike setEnableMainCamera, which leaves the component
    // on and changes its renderer.
    m_MainCamera->setEnabled(flag);
}

bool RigMapCamera::enableMainCamera() const
{
    // Reports the handler's last setting, which begins as true in Awake, and says nothing about
    // whether the camera component is enabled.
    return m_MainCameraEnableHandler->isEnabled();
}

void RigMapCamera::setEnableMainCamera(bool enable)
{
    m_MainCameraEnableHandler->OnEnable(enable);
}

Ref<PmrCameraStackControlBehaviour> RigMapCamera::GetCameraStackControl() const
{
    return GetComponentInChildren<PmrCameraStackControlBehaviour>();
}

void RigMapCamera::SetCameraStack(const std::string& settingName)
{
    if (const auto stackControl = GetCameraStackControl())
    {
        stackControl->SetCameraStackData(settingName);
    }
}

void RigMapCamera::SetCameraBlur(std::string_view cameraName, float blur)
{
    for (const Ref<CameraPostEffectConfig>& config : m_CameraPostEffectConfig)
    {
        // The first config with this name takes the blur and ends the search, so a later one with
        // the same name is not reached. An unknown name changes nothing.
        if (config->cameraName == cameraName)
        {
            config->SetCameraBlur(blur);
            return;
        }
    }
}

void RigMapCamera::OnQualityChange(const Ref<IPmrQualitySettings>& settings, PmrQualitySettingMode)
{
    // Missing settings count as post effects switched off.
    enablePostEffectWithSetting = settings && settings->enablePostEffect();
}

void RigMapCamera::OnRemoteControlAngleChange(Vector2)
{
    RaiseNoRemoteControl();
}

void RigMapCamera::OnRemoteControlAngleChange(float, float)
{
    RaiseNoRemoteControl();
}

void RigMapCamera::OnRemoteControlDistanceChange(float)
{
    RaiseNoRemoteControl();
}

void RigMapCamera::OnRemoteControlMouseWheel(float)
{
    RaiseNoRemoteControl();
}

} // namespace Palomir
