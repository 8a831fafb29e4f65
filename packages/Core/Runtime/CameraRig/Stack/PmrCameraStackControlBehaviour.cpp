/*
 * Applies a named arrangement of cameras: it sets up the base camera, then the overlays in list
 * order, and finally writes the collected overlays to the pipeline data that owns the stack. Two
 * events shared by all instances tell listeners about the base camera and the active overlays
 * while this is under way, before the stack is replaced. The present stack can also be captured as
 * a further arrangement, to be applied later by its name.
 */
#include "Core/Runtime/CameraRig/Stack/PmrCameraStackControlBehaviour.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/CameraRigUtils.h"
#include "Engine/Rendering/PipelineCameraData.h"

namespace Palomir
{

PMR_REFLECT(PmrCameraStackControlBehaviour::CameraStackControlData)
{
    PMR_FIELD(targetCamera);
    PMR_FIELD(relatedSceneObjects);
    PMR_FIELD(targetCameraActive);
}

PMR_REFLECT(PmrCameraStackControlBehaviour::BaseCameraControlData)
{
    PMR_FIELD(targetCamera);
    PMR_FIELD(relatedSceneObjects);
    PMR_FIELD(targetCameraCullMask);
    PMR_FIELD(targetCameraActive);
    PMR_FIELD(renderIndex);
    PMR_FIELD(antialiasing);
}

PMR_REFLECT(PmrCameraStackControlBehaviour::CameraStackControlDataList)
{
    PMR_FIELD(settingName);
    PMR_FIELD(cameraStackData);
    PMR_FIELD(baseCamera);
}

PMR_REFLECT(PmrCameraStackControlBehaviour, Behaviour)
{
    PMR_FIELD(cameraStackData);
    PMR_FIELD(m_MainPipelineCameraData);
}

namespace
{

struct StackEvents
{
    Event<const std::string&, const Ref<Camera>&> baseCameraSetUp;
    Event<const std::string&, int, const Ref<Camera>&> overlayAdded;
};

} // namespace

void PmrCameraStackControlBehaviour::CameraStackControlData::Setup(const std::string& settingName, int index) const
{
    // The camera must not be empty; the list's Setup checks that before it calls.
    targetCamera->sceneObject()->SetActive(targetCameraActive);
    CameraRigUtils::SetActive(relatedSceneObjects, targetCameraActive);
    if (targetCameraActive)
    {
        onAfterOverlayCameraAddToStack()(settingName, index, targetCamera);
    }
}

void PmrCameraStackControlBehaviour::BaseCameraControlData::Setup(const std::string& settingName) const
{
    CameraRigUtils::SetActive(relatedSceneObjects, targetCameraActive);
    // Without a camera the related objects have still been switched, but no event is raised.
    if (!targetCamera)
    {
        return;
    }
    targetCamera->cullingMask = targetCameraCullMask;
    // A camera without pipeline data still gets its culling mask, and the listeners are still
    // told.
    if (const auto data = targetCamera->GetComponent<PipelineCameraData>())
    {
        data->antialiasing = static_cast<AntialiasingMode>(antialiasing);
        data->SetRenderer(renderIndex);
    }
    onAfterBaseCameraSetup()(settingName, targetCamera);
}

void PmrCameraStackControlBehaviour::CameraStackControlDataList::Setup(std::vector<Ref<Camera>>& overlays) const
{
    baseCamera.Setup(settingName);
    for (int index = 0; index < CountOf(cameraStackData); ++index)
    {
        if (const CameraStackControlData& overlay = cameraStackData[index]; overlay.targetCamera)
        {
            // The index is the position in the setting, so with an empty second entry the third
            // camera is still reported as 2. Listeners run before the overlay joins the list.
            overlay.Setup(settingName, index);
            overlays.push_back(overlay.targetCamera);
        }
    }
}

Event<const std::string&, const Ref<Camera>&>& PmrCameraStackControlBehaviour::onAfterBaseCameraSetup()
{
    return Immortal<StackEvents>().baseCameraSetUp;
}

Event<const std::string&, int, const Ref<Camera>&>& PmrCameraStackControlBehaviour::onAfterOverlayCameraAddToStack()
{
    return Immortal<StackEvents>().overlayAdded;
}

void PmrCameraStackControlBehaviour::InitializeCameraStackData(std::string_view name)
{
    // Setup only appends, so overlays of the previous setting would stay without this.
    m_WillRenderCamerasInStack.clear();
    const auto found = std::ranges::find(cameraStackData, name, &CameraStackControlDataList::settingName);
    if (found != cameraStackData.end())
    {
        // A copy, since the listeners may add settings.
        CameraStackControlDataList(*found).Setup(m_WillRenderCamerasInStack);
    }
    // This replaces the whole stack, so cameras that other code had added are gone until they are
    // added again.
    m_MainPipelineCameraData->cameraStack = m_WillRenderCamerasInStack;
}

void PmrCameraStackControlBehaviour::SetCameraStackData(const std::string& name)
{
    // InitializeCameraStackData leaves the current name alone, so the comparison knows only the
    // names applied through this method.
    if (name != m_CurrentSettingName)
    {
        std::string applied = name; // `name` may lie in a setting that moves.
        InitializeCameraStackData(applied);
        m_CurrentSettingName = std::move(applied);
    }
}

void PmrCameraStackControlBehaviour::CopyFromCamera(std::string configName)
{
    CameraStackControlDataList setting{.settingName = std::move(configName)};
    setting.baseCamera = CreateBaseCameraControlData(m_MainPipelineCameraData->GetComponent<Camera>());
    for (const Ref<Camera>& overlay : m_MainPipelineCameraData->cameraStack)
    {
        // Empty entries are left out, so the overlays of the captured setting are numbered without
        // gaps.
        if (overlay)
        {
            setting.cameraStackData.push_back(CreateCameraStackControlData(overlay));
        }
    }
    // The append may move the settings in memory, which ends any reference into the list. The name
    // is not compared with those in use: behind a setting of the same name the new one is not
    // found, since the search takes the first.
    cameraStackData.push_back(std::move(setting));
}

auto PmrCameraStackControlBehaviour::CreateBaseCameraControlData(const Ref<Camera>& camera) -> BaseCameraControlData
{
    return {.targetCamera = camera,
            .targetCameraCullMask = camera->cullingMask,
            .targetCameraActive = camera->sceneObject()->activeSelf(),
            .renderIndex = PipelineCameraData::Of(camera)->rendererIndex()};
}

auto PmrCameraStackControlBehaviour::CreateCameraStackControlData(const Ref<Camera>& camera) -> CameraStackControlData
{
    // This reads the object's own switch, which is what Setup hands back to SetActive. The list of
    // related objects stays empty.
    return {.targetCamera = camera, .targetCameraActive = camera->sceneObject()->activeSelf()};
}

} // namespace Palomir
