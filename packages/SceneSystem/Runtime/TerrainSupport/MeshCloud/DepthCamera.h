#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
{

/// The scene objects that a depth camera draws. The mesh-cloud settings that choose them and the depth camera hold
/// the same list, so that choosing again is seen by both.
class RenderSceneObjectList : public virtual Object
{
    PMR_DESCRIBED;

public:
    std::vector<Ref<SceneObject>> objects;
};

/// Draws the depth and normals of a chosen set of objects for the mesh clouds and the height fog. It follows its source
/// camera (the map camera, else the main camera) and renders, at a fraction of the screen's size, into a texture that
/// it publishes as "_SimpleCameraDepthTexture" with the keyword "TERRAIN_SUPPORT_DEPTH_TEXTURE" while it is enabled.
/// For the length of its camera's turn the chosen objects stand on its own layer; each gets its own layer back after
/// the turn, or when this component goes if the turn was cut short. Without a source or a camera of its own it
/// switches itself off.
class DepthCamera : public Behaviour, public ICameraReceiver
{
    PMR_DESCRIBED;

public:
    /// Sets the objects to draw: the list is kept, not copied, and each object's current layer is saved, in order.
    void IntializeRenderSceneObjects(Ref<RenderSceneObjectList> objects);
    /// How many objects it draws.
    int rendererCount() const;

    const Ref<RenderTexture>& renderTexture() const { return m_RenderTexture; }
    const Ref<Camera>& sourceCamera() const { return m_SourceCamera; }
    int renderingLayer() const { return m_RenderingLayer; }
    const std::vector<int>& runtimeRenderingLayer() const { return m_RuntimeRenderingLayer; }

    /// Editor tools: read the layer again from its name; run the start-up steps again.
    void ChangeLayer();
    void IntializeEditor();

    void OnCameraBeforeCull() override;
    void OnCameraAfterRender() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static constexpr int k_DepthBits = 16;

    void FindSourceCamera();
    void Initialize();
    void RestoreLayers();

    Ref<Camera> m_LocalCamera;
    Ref<Shader> m_DepthRenderingShader;
    float m_DepthTextureSizeDownScale = 2.0f; ///< The texture is the screen's size divided by this.
    std::string m_RenderLayerName;            ///< The layer the objects stand on during its render.
    int m_RenderingLayer = 0;
    float m_LayerCullDistances = 100.0f; ///< For every layer, measured as spheres.
    Ref<Camera> m_SourceCamera;
    bool m_Intialize = false;
    Ref<RenderSceneObjectList> m_RuntimeRenderingSceneObjects;
    std::vector<int> m_RuntimeRenderingLayer; ///< The objects' own layers, index for index.
    Ref<RenderTexture> m_RenderTexture;
    /// How many objects stand on its layer now: those before this index in the list.
    std::size_t m_SwappedCount = 0;
};

} // namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
