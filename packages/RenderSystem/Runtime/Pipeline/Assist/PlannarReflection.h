#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace BRASK::RP
{

using namespace Engine;

/// Renders the scene mirrored in a plane for the camera tagged `targetTag`, into a temporary texture that it publishes
/// as the global "_ReflectionTexture" when that camera begins rendering. Late in every frame, while the camera is
/// enabled, draws something and stands less than `MaxDistance` above this object, a hidden reflection camera of its own
/// renders once with the LOD level lowered to 1, the LOD bias halved and the culling order inverted, all put back
/// afterwards however the render ends. Out of range, or without the camera, it gives up both the reflection camera and
/// the texture.
class PlannarReflection : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Which axis of `targetPlane` the plane faces.
    enum class NormalDir
    {
        Forward = 0,
        Up = 1,
    };

    /// The engine settings that a reflection render lowers, kept to be put back.
    struct PlanarReflectionSettingData
    {
        int _maxLod = 0;
        float _lodBias = 1.0f;
        bool _invertCulling = false;
    };

    /// The texture's scale against the camera's pixel size. Setting it releases the texture, so that the next render
    /// makes one of the new size.
    float precision() const { return resolutionMultiplier; }
    void setPrecision(float value);

    const Ref<Camera>& reflectionCamera() const { return _reflectionCamera; }
    const Ref<RenderTexture>& reflectionTexture() const { return _reflectionTexture; }
    /// The camera found by tag.
    const Ref<Camera>& targetCamera() const { return cam; }

    float MaxDistance = 150.0f; ///< Height above this object up to which the reflection renders.
    float resolutionMultiplier = 1.0f;
    NormalDir normalDir = NormalDir::Forward;
    int reflectLayers = Layers::k_Everything;
    bool shadows = false; ///< Whether the reflection camera renders shadows.
    HideFlags cameraHide = HideFlags::HideAndDontSave;
    std::string targetTag{Camera::k_MainTag};
    int rendererIdx = 0; ///< The pipeline renderer that the reflection camera uses.
    Ref<SceneObject> targetPlane;
    float m_planeOffset = 0.0f; ///< Moves the plane along its normal.

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static constexpr int k_DepthBits = 16;
    static constexpr float k_ReflectionCameraDepth = -10.0f;

    void FindTargetCamera();
    void RenderReflection();
    void CreateReflectionCamera();
    /// False, after logging, when there is no plane: the camera keeps its last placement and does not render.
    bool AimReflectionCamera();
    void ReleaseReflection();
    void ReleaseTexture();
    void OnBeginCameraRendering(Ref<Camera> camera);

    Ref<Camera> _reflectionCamera;
    Ref<RenderTexture> _reflectionTexture;
    int _planarReflectionTextureId = 0;
    PlanarReflectionSettingData env;
    Ref<Camera> cam;
};

} // namespace BRASK::RP
