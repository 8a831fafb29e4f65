/*
 * Runs the UI root: Awake publishes it in the locator, the first request for the layer settings
 * binds their canvases to cameras, and toasts and notifications are cloned under the default
 * canvas through ShowMessage. Binding reads the camera services at that moment, so they should be
 * registered before GUILayerSettingBehaviour is first called. The settings component only
 * publishes itself.
 */
#include "GUI/Runtime/Manager/PmrGUIManagerBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/CameraServices.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/PmrCameraLookupService.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/Manager/GUIToast.h"
#include "GUI/Runtime/Manager/PmrGUILocator.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/Text/GUITextArea.h"

namespace Palomir
{

PMR_REFLECT(PmrGUILayerSettingBehaviour, Behaviour)
{
    PMR_FIELD(scriptTypeName);
    PMR_FIELD(scriptAssemblyName);
    PMR_FIELD(renderMode);
    PMR_FIELD(screenSpaceCameraName);
}

PMR_REFLECT(PmrGUIManagerBehaviour, Behaviour, IPmrPreloadEvent)
{
    PMR_FIELD(ToastTemplate);
    PMR_FIELD(NotifyTemplate);
    PMR_FIELD(ErrorBoxTemplate);
    PMR_FIELD(UITouchMaskID);
    PMR_FIELD(UIActorRoot);
    PMR_FIELD(toastCanvasIndex);
    PMR_FIELD(windowTouchMask);
    PMR_FIELD(defaultCanvas);
}

PMR_REFLECT(PmrGUIManagerBehaviourSettings, Behaviour)
{
    PMR_FIELD(UICanvas);
    PMR_FIELD(UIActorRoot);
    PMR_FIELD(UICameras);
    PMR_FIELD(UITouchMaskID);
    PMR_FIELD(toastCanvasIndex);
    PMR_FIELD(m_WindowTouchMask);
    PMR_FIELD(m_TouchMaskButton);
    PMR_FIELD(m_GUIMaterials);
    PMR_FIELD(m_SpriteMaterialGroup);
    PMR_FIELD(m_JsonData);
}

void PmrGUIManagerBehaviour::Awake()
{
    // Without a default canvas the scale stays at 1 by 1.
    if (defaultCanvas)
    {
        const Vector3 scale = defaultCanvas->transform()->localScale();
        m_CanvasScaleValue = {scale.x, scale.y};
    }
    PmrGUILocator::setGuiManager(this);
}

const std::vector<Ref<PmrGUILayerSettingBehaviour>>& PmrGUIManagerBehaviour::GUILayerSettingBehaviour()
{
    // A flag is used rather than a test for an empty list, so a root without layers is not
    // searched again on every call. Layers added after the first call are not found either.
    if (!m_HasGUILayerSetting)
    {
        m_HasGUILayerSetting = true;
        m_GUILayerSetting = GetComponentsInChildren<PmrGUILayerSettingBehaviour>(false);
        for (const Ref<PmrGUILayerSettingBehaviour>& layer : m_GUILayerSetting)
        {
            BindToCamera(*layer);
        }
    }
    return m_GUILayerSetting;
}

void PmrGUIManagerBehaviour::BindToCamera(const PmrGUILayerSettingBehaviour& layer)
{
    const Ref<Canvas> canvas = layer.GetComponent<Canvas>();
    // Layers with any other render mode keep their canvas exactly as authored.
    if (!canvas || layer.renderMode != RenderMode::ScreenSpaceCamera)
    {
        return;
    }
    if (layer.screenSpaceCameraName.empty())
    {
        const Ref<IPmrMainCameraService> service = PmrCameraLocator::mainCameraService();
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        // Without a camera service the canvas still switches mode, but with no camera.
        canvas->worldCamera = service ? service->mainUICamera() : nullptr;
        return;
    }
    const Ref<PmrCameraLookupService> lookup = PmrCameraLocator::cameraLookupService();
    const PmrCameraLookupService::CameraList* cameras = nullptr;
    // Unlike the unnamed case, a name that finds no camera leaves both the canvas's mode and its
    // camera unchanged.
    if (lookup && lookup->TryGetCameras(layer.screenSpaceCameraName, cameras) && cameras && !cameras->empty())
    {
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        // When several cameras share the name, the first in the list is used.
        canvas->worldCamera = cameras->front()->targetCamera();
    }
}

Ref<SceneObject> PmrGUIManagerBehaviour::ShowMessage(const Ref<SceneObject>& messageTemplate, std::string text)
{
    // Both the template and defaultCanvas must be set before a message is shown.
    const Ref<SceneObject> message = Instantiate(messageTemplate, defaultCanvas->transform(), false);
    // A template without a text area is still shown, and the text is dropped.
    if (const Ref<GUITextArea> area = message->GetComponentInChildren<GUITextArea>(true))
    {
        area->SetText(std::move(text));
    }
    // Canvas children draw in sibling order, so the last one appears on top of the others.
    message->transform()->SetAsLastSibling();
    return message;
}

void PmrGUIManagerBehaviour::ShowToast(std::string text, float delay)
{
    const Ref<SceneObject> toast = ShowMessage(ToastTemplate, std::move(text));
    if (const Ref<GUIToast> timing = toast->GetComponent<GUIToast>())
    {
        // Setting this after cloning is in time, because GUIToast reads its delay only once the
        // slide-in has finished. A template without GUIToast ignores the delay.
        timing->delay = delay;
    }
}

void PmrGUIManagerBehaviour::ShowNotify(std::string text)
{
    ShowMessage(NotifyTemplate, std::move(text));
}

Ref<Component> PmrGUIManagerBehaviour::GetCustomComponent(const Ref<SceneObject>& sceneObject,
                                                          std::string_view typeName)
{
    const Type* type = Type::Find(typeName);
    // An unknown type name and a null object both give null.
    return type && sceneObject ? sceneObject->GetComponent(*type) : nullptr;
}

void PmrGUIManagerBehaviourSettings::Awake()
{
    PmrGUILocator::setGuiSettings(this);
}

} // namespace Palomir
