#pragma once

#include "Core/Runtime/JsonData/PmrJsonConfig.h"
#include "Core/Runtime/Singletons/SingletonAsset.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Rendering/Material.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class PmrSpriteMaterialGroup;

/// On a layer canvas of the UI root: how the canvas reaches the screen, and the camera it is drawn by.
class PmrGUILayerSettingBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    std::string scriptTypeName;     ///< Not read by the framework.
    std::string scriptAssemblyName; ///< Not read by the framework.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Empty for the main UI camera; else the name under which the camera-lookup service lists the camera.
    std::string screenSpaceCameraName;

    const Ref<Object>& hotfixScript() const { return m_HotfixScript; }
    void setHotfixScript(Ref<Object> script) { m_HotfixScript = std::move(script); }

private:
    Ref<Object> m_HotfixScript;
};

/// The component on the UI root: it registers itself in the GUI locator when created and binds its layer canvases to
/// their cameras on first use. The other authored fields are for the game code.
class PmrGUIManagerBehaviour : public Behaviour, public IPmrPreloadEvent
{
    PMR_DESCRIBED;

public:
    void OnPreload() override {}
    void OnIntializeAfterPreload() override {}

    /// The default canvas's local scale, taken when created.
    Vector2 CanvasScaleValue() const { return m_CanvasScaleValue; }
    /// The layer settings under the root, bound to their cameras once, on the first call: cameras registered later are
    /// not picked up.
    const std::vector<Ref<PmrGUILayerSettingBehaviour>>& GUILayerSettingBehaviour();
    /// A clone of `ToastTemplate` under the default canvas, drawn over the others, showing the text in its text area
    /// and staying for the delay in seconds.
    void ShowToast(std::string text, float delay);
    /// The same with `NotifyTemplate`, which keeps its own timing.
    void ShowNotify(std::string text);
    /// The component of that full type name on the object, or none.
    static Ref<Component> GetCustomComponent(const Ref<SceneObject>& sceneObject, std::string_view typeName);

    Ref<SceneObject> ToastTemplate;
    Ref<SceneObject> NotifyTemplate;
    Ref<SceneObject> ErrorBoxTemplate;
    int UITouchMaskID = 4;
    Ref<Transform> UIActorRoot;
    int toastCanvasIndex = 10;
    Ref<Transform> windowTouchMask;
    Ref<Canvas> defaultCanvas; ///< The parent of toasts and notifications.

protected:
    void Awake() override;

private:
    static void BindToCamera(const PmrGUILayerSettingBehaviour& layer);
    /// The template's clone under the default canvas, keeping its local placement, last among its siblings, with the
    /// text in its text area.
    Ref<SceneObject> ShowMessage(const Ref<SceneObject>& messageTemplate, std::string text);

    Vector2 m_CanvasScaleValue{1, 1};
    bool m_IsSettingLoaded = false;
    bool m_HasGUILayerSetting = false;
    std::vector<Ref<PmrGUILayerSettingBehaviour>> m_GUILayerSetting;
};

/// The settings component of the UI root, which registers itself in the GUI locator when created. The framework does
/// not read its fields.
class PmrGUIManagerBehaviourSettings : public Behaviour
{
    PMR_DESCRIBED;

public:
    const Ref<Transform>& windowTouchMask() const { return m_WindowTouchMask; }
    const Ref<Button>& touchMaskButton() const { return m_TouchMaskButton; }
    const std::vector<Ref<Material>>& guiMaterials() const { return m_GUIMaterials; }
    const Ref<PmrSpriteMaterialGroup>& spriteMaterialGroup() const { return m_SpriteMaterialGroup; }
    const Ref<PmrJsonConfig>& jsonData() const { return m_JsonData; }

    std::vector<Ref<Transform>> UICanvas;
    Ref<Transform> UIActorRoot;
    std::vector<Ref<Camera>> UICameras;
    int UITouchMaskID = 4;
    int toastCanvasIndex = 10;

protected:
    void Awake() override;

private:
    Ref<Transform> m_WindowTouchMask;
    Ref<Button> m_TouchMaskButton;
    std::vector<Ref<Material>> m_GUIMaterials;
    Ref<PmrSpriteMaterialGroup> m_SpriteMaterialGroup;
    Ref<PmrJsonConfig> m_JsonData;
};

} // namespace Palomir
