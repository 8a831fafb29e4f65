#pragma once

#include "Engine/Maths/Vector4.h"
#include "Engine/Rendering/RendererFeatures.h"
#include "Engine/Scenes/Behaviour.h"

namespace BRASK::RP
{

using namespace Engine;

/// Fits the main light's shadow to what a served camera sees of the terrain. With the matrix shadow on, it casts
/// three rays from the camera onto the terrain every `interval` of game time, builds an orthographic light-space box
/// around the hits and publishes the matrices to `MatrixShadowCasterPass` at the begin of each served game camera,
/// clearing the switch at its end. With it off, it can drive the pipeline asset's shadow distance and cascade count
/// from the view instead. A subclass says which cameras it serves.
///
/// Nothing is published or applied before it has computed once: the first served camera computes at once, and
/// without a sun light the matrices are never computed, so nothing goes out.
class EnviromentBase : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool autoShadow() const { return useMatrixShadow || autoShadowDis; }

    bool autoShadowDis = true;     ///< Drive the shadow distance from the view.
    bool autoCascadeCount = false; ///< Drive the cascade count from the view's pitch.
    float cascadeAng1 = 50.0f;     ///< Degrees from straight down, between 1 and 2 cascades.
    float cascadeAng2 = 65.0f;     ///< Degrees from straight down, between 2 and 4 cascades.
    bool useMatrixShadow = true;   ///< Render the main-light shadow with the custom matrices.
    float interval = 0.3f;         ///< Seconds of game time between two recomputations.
    int terrainMask = 0;           ///< Layers that the rays hit; empty becomes the layer "Terrain" when created.

protected:
    virtual void OnCameraRenderBegin(const Ref<Camera>& camera) {}
    virtual void OnCameraRenderEnd(const Ref<Camera>& camera) {}
    /// Whether the component serves the camera.
    virtual bool IsCameraMatch(const Ref<Camera>& camera) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    /// The current pipeline asset when it is the standard one, taken when enabled.
    const Ref<UniversalRenderPipelineAsset>& _setting() const { return m_Setting; }

private:
    void OnBeginCameraRendering(const Ref<Camera>& camera);
    void OnEndCameraRendering(const Ref<Camera>& camera);
    void CustomShadow(const Camera& camera, const Ref<Light>& light);
    void RecomputeMatrices(const Camera& camera, const Transform& light);
    /// False when a ray missed: the box stays as it was.
    bool RecomputeBox(const Camera& camera);
    bool CastTerrainRay(const Camera& camera, Vector3 screenPoint, bool& armed, std::string_view warning,
                        Vector3& hit) const;
    void RecomputeCascade(const Camera& camera);
    void Publish();
    void Apply() const;

    Ref<UniversalRenderPipelineAsset> m_Setting;
    float _angle = -1.0f;
    float _lastTime = 0.0f;
    Matrix4x4 _viewMatrix;
    Matrix4x4 _projMatrix;
    Vector3 _customCenter;
    float _customShadowDis = 20.0f;
    Vector3 _screenBottom;
    Vector3 _screenTop;
    Vector3 _screenRightTop;
    float lastDistance = 0.0f;
    int lastCascade = 1;
    float defShadowDis = 0.0f;
    bool pick1 = true;
    bool pick2 = true;
    bool pick3 = true;
    Vector4 row0;
    Vector4 row1;
    Vector4 row2;
    Vector4 row3{0.0f, 0.0f, 0.0f, 1.0f};

    bool m_HasRun = false;      ///< Whether a served camera has come, so that the first one is due at once.
    bool m_HasMatrices = false; ///< Whether the matrices have been computed.
    bool m_HasDistance = false; ///< Whether a shadow distance has been measured.
    bool m_HasCascade = false;  ///< Whether a cascade count has been chosen.
    bool m_SwitchedOn = false;  ///< Whether the last publication switched the matrix shadow on.
    /// The camera whose rendering it switched the matrix shadow on for, until that camera ends.
    const Camera* m_SwitchedOnFor = nullptr;
};

} // namespace BRASK::RP
