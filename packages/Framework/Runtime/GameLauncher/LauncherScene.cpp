#include "Framework/Runtime/GameLauncher/LauncherScene.h"

#include "Engine/Documents/Documents.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

namespace
{

constexpr std::string_view k_Document = R"({ "$roots": [
  { "m_Name": "Launcher", "$components": [
    { "$type": "Engine.EventSystem", "$id": "events" },
    { "$type": "Palomir.AI.BehaviorTree.PmrActionRunnerQueueBehaviour" },
    { "$type": "Palomir.ApplicationRuntime", "eventSystem": { "$ref": "events" },
      "m_ApplicationContext": { "$type": "Palomir.PmrProcedureGraphContext" } } ] },

  { "m_Name": "LauncherWindow", "$components": [
    { "$type": "Engine.Canvas" },
    { "$type": "Palomir.AppCommonFullScreenWindow", "root": { "$ref": "window" },
      "m_RawImageLoader": { "$ref": "background" }, "progressText": { "$ref": "text" },
      "progressSlider": { "$ref": "slider" }, "fixBtn": { "$ref": "repair" } } ],
    "$children": [ { "m_Name": "Root", "$id": "window", "m_IsActive": false, "$children": [
      { "m_Name": "Background", "$components": [
        { "$type": "Engine.RawImage" },
        { "$type": "Palomir.PmrRawImageLoader", "$id": "background", "m_SubPath": "LauncherBackground.png" } ] },
      { "m_Name": "Text", "$components": [ { "$type": "Engine.MeshText", "$id": "text" } ] },
      { "m_Name": "Slider", "$components": [
        { "$type": "Engine.Slider", "$id": "slider", "m_MaxValue": 100, "interactable": false } ] },
      { "m_Name": "Repair", "$components": [ { "$type": "Engine.Button", "$id": "repair" } ] } ] } ] },

  { "m_Name": "LauncherPopup", "$components": [
    { "$type": "Engine.Canvas", "sortingOrder": 1 },
    { "$type": "Palomir.AppCommonPopupWindow", "m_Root": { "$ref": "popup" }, "m_MessageText": { "$ref": "message" },
      "m_ConfirmBtn": { "$ref": "confirm" }, "m_ConfirmBtnText": { "$ref": "confirm" },
      "m_CancleBtn": { "$ref": "cancel" }, "m_CancleBtnText": { "$ref": "cancel" } } ],
    "$children": [ { "m_Name": "Root", "$id": "popup", "m_IsActive": false, "$children": [
      { "m_Name": "Message", "$components": [ { "$type": "Engine.MeshText", "$id": "message" } ] },
      { "m_Name": "Confirm", "$id": "confirm",
        "$components": [ { "$type": "Engine.MeshText" }, { "$type": "Engine.Button" } ] },
      { "m_Name": "Cancel", "$id": "cancel",
        "$components": [ { "$type": "Engine.MeshText" }, { "$type": "Engine.Button" } ] } ] } ] }
] })";

} // namespace

Ref<ApplicationRuntime> LauncherScene::Load()
{
    const Ref<Scene> scene = Documents::ReadScene(k_Document, "Launcher.scene", LoadSceneMode::Single);
    for (const Ref<SceneObject>& root : scene->GetRootObjects())
    {
        Scenes::KeepAcrossLoads(root);
    }
    return Scenes::FindFirst<ApplicationRuntime>();
}

} // namespace Palomir
