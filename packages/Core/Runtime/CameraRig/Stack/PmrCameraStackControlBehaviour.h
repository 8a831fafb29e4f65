#pragma once

#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Engine
{
class Camera;
class PipelineCameraData;
} // namespace Engine

namespace Palomir
{

/// Named arrangements of the camera stack, one of which is applied at a time. It stands under the map camera, which
/// applies "Default" when it wakes.
class PmrCameraStackControlBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_DefaultSettingName = "Default";

    /// One overlay camera of a setting. It is put in the stack whether it is active or not.
    struct CameraStackControlData
    {
        Ref<Camera> targetCamera;
        std::vector<Ref<SceneObject>> relatedSceneObjects;
        bool targetCameraActive = false; ///< For the camera's object and the related ones.

        void Setup(const std::string& settingName, int index) const;
    };

    /// The base camera of a setting.
    struct BaseCameraControlData
    {
        Ref<Camera> targetCamera;
        std::vector<Ref<SceneObject>> relatedSceneObjects;
        int targetCameraCullMask = 0;
        bool targetCameraActive = false; ///< For the related objects only.
        int renderIndex = 0;
        int antialiasing = 0; ///< An `AntialiasingMode`.

        void Setup(const std::string& settingName) const;
    };

    /// One setting.
    struct CameraStackControlDataList
    {
        std::string settingName{k_DefaultSettingName};
        std::vector<CameraStackControlData> cameraStackData;
        BaseCameraControlData baseCamera;

        /// Sets the cameras up, and appends the overlays to the list.
        void Setup(std::vector<Ref<Camera>>& overlays) const;
    };

    /// Receives the setting's name and the camera.
    static Event<const std::string&, const Ref<Camera>&>& onAfterBaseCameraSetup();
    /// Receives the setting's name, the overlay's index and its camera; for active overlays only.
    static Event<const std::string&, int, const Ref<Camera>&>& onAfterOverlayCameraAddToStack();

    /// Applies the first setting of that name. An unknown name empties the stack.
    void InitializeCameraStackData(std::string_view name);
    /// The same, unless this call applied that name last; to begin with that is "Default".
    void SetCameraStackData(const std::string& name);

    /// Appends a setting that captures the present stack.
    void CopyFromCamera(std::string configName);
    static BaseCameraControlData CreateBaseCameraControlData(const Ref<Camera>& camera);
    static CameraStackControlData CreateCameraStackControlData(const Ref<Camera>& camera);

    std::vector<CameraStackControlDataList> cameraStackData;

private:
    Ref<PipelineCameraData> m_MainPipelineCameraData; ///< The base camera's, which owns the stack.
    std::vector<Ref<Camera>> m_WillRenderCamerasInStack;
    std::string m_CurrentSettingName{k_DefaultSettingName};
};

} // namespace Palomir
