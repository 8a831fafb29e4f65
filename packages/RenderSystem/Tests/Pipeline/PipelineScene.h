/*
 * Supplies the fixture that the pipeline tests derive from. A test first calls Use to build and
 * activate a pipeline with its features, then adds cameras, a sun and cubes, steps frames, and
 * asks which passes and commands the renderer executed. The queries go through the asset that Use
 * stored, so they need that call first.
 */
#pragma once

#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/RenderPasses.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/RendererFeatures.h"
#include "RenderSystem/Runtime/Pipeline/RendererData.h"

#include <gtest/gtest.h>

namespace BRASK::RP
{

using namespace Engine;

/// A standard pipeline whose one renderer lists the features given, with a sun and helpers for the scene.
class PipelineScene : public testing::Test
{
protected:
    // Each call creates a fresh asset and replaces `pipeline`. Settings made on the previous asset
    // are not carried over, so a test has to set them after this call.
    Ref<UniversalRenderPipelineAsset> Use(std::vector<Ref<ScriptableRendererFeature>> features)
    {
        const auto data = CreateAsset<RendererData>();
        data->rendererFeatures = std::move(features);
        pipeline = CreateAsset<UniversalRenderPipelineAsset>();
        pipeline->rendererDataList = {data};
        RenderPipeline::setAsset(pipeline);
        return pipeline;
    }

    Ref<ScriptableRenderer> renderer() const { return pipeline->GetRenderer(0); }

    static Ref<Camera> AddCamera(std::string name, Vector3 position, Quaternion rotation, float depth = 0,
                                 CameraType type = CameraType::Game)
    {
        Ref<Camera> camera = SceneObject::Create(std::move(name))->AddComponent<Camera>();
        camera->transform()->setPosition(position);
        camera->transform()->setRotation(rotation);
        camera->depth = depth;
        camera->cameraType = type;
        return camera;
    }

    /// A directional sun looking down at 50 degrees.
    static Ref<Light> AddSun(LightShadows shadows = LightShadows::Soft)
    {
        const Ref<Light> sun = SceneObject::Create("Sun")->AddComponent<Light>();
        sun->transform()->setRotation(Quaternion::Euler(50, 30, 0));
        sun->shadows = shadows;
        // A value other than 1 lets tests recognise the light's strength in the shader constants.
        sun->shadowStrength = 0.75f;
        RenderSettings::setSun(sun);
        return sun;
    }

    /// A unit cube that casts shadows.
    static Ref<MeshRenderer> AddCube(std::string name, Vector3 position)
    {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->transform()->setPosition(position);
        const auto mesh = New<Mesh>();
        // Two opposite corners span bounds of one unit in each direction. No triangles are given,
        // so the cube serves culling and recorded draw commands.
        mesh->setVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
        object->AddComponent<MeshFilter>()->sharedMesh = mesh;
        return object->AddComponent<MeshRenderer>();
    }

    // True if at least one pass of the renderer's last turn casts to T. With several cameras that
    // turn belongs to the last one rendered.
    template <class T>
    bool Executed() const
    {
        for (const Ref<ScriptableRenderPass>& pass : renderer()->executedPasses())
        {
            if (pass.As<T>())
            {
                return true;
            }
        }
        return false;
    }

    /// The commands of that kind that the last turn executed.
    std::vector<RenderCommand> CommandsOf(RenderCommandKind kind) const
    {
        std::vector<RenderCommand> found;
        for (const RenderCommand& command : renderer()->executedCommands())
        {
            if (command.kind == kind)
            {
                found.push_back(command);
            }
        }
        return found;
    }

    // Null until Use has run.
    Ref<UniversalRenderPipelineAsset> pipeline;
};

} // namespace BRASK::RP
