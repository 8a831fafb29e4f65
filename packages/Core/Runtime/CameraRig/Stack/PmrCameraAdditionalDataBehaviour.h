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

class PmrCameraSortLayerInfoLookup;
class PmrSortLayerModule;

/// Keeps its overlay cameras in the base camera's stack, after the map camera's default overlays, until it is
/// destroyed. Within a sort layer, the component enabled last is drawn last.
class PmrCameraAdditionalDataBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// These two are shared by all instances.
    static const Ref<PmrSortLayerModule>& cameraLayerModule();
    static const Ref<PmrCameraSortLayerInfoLookup>& cameraSortLayerInfo();

    /// Every read takes a number of this component's layer.
    int nextSortOrder() const;

    /// These two do nothing to the stack while it is empty, or while there is no base camera.
    void SortByOrder(int layerIndex, int sortOrder);
    void SortByOrder(int sortOrder);

    /// Sorts it, and restarts a layer's numbering behind a camera that asked for the last place.
    static void SortCameraStack(std::vector<Ref<Camera>>& stack);

    /// A line for each of its cameras that has a place.
    std::string CameraDepth() const;

protected:
    void Awake() override { SortByOrder(nextSortOrder()); }
    void OnEnable() override { SortByOrder(nextSortOrder()); }
    void OnDestroy() override;
    void OnApplicationQuit() override { m_IsApplicationQuit = true; }

private:
    /// The base camera's, or empty.
    static Ref<PipelineCameraData> GetCameraData();

    int m_SortLayerIndex = 0;
    std::vector<Ref<Camera>> m_Cameras;
    bool m_IsApplicationQuit = false;
};

} // namespace Palomir
