/*
 * Renders a depth texture by borrowing a camera for one extra render per Update. Start looks up
 * the shader and camera and creates the texture; Update saves the camera's settings, overrides
 * them, renders, restores them and publishes the result. Without a texture, as after a rejected
 * scale, Update does nothing.
 */
#include "SceneSystem/Runtime/TerrainSupport/MeshCloud/DepthCameraDrawRenderer.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Base/Text/Format.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
{

PMR_REFLECT(DepthCameraDrawRenderer, Behaviour)
{
    PMR_FIELD(m_DepthRenderingShader);
    PMR_FIELD(m_CullingMask);
    PMR_FIELD(m_DepthScale);
    PMR_FIELD(m_Camera);
}

void DepthCameraDrawRenderer::Start()
{
    m_DepthRenderingShader = Shader::Find(Shader::k_SimpleDepthShader);
    m_Camera = GetComponent<Camera>();
    if (m_DepthScale <= 0)
    {
        // Switched off before the throw, since nothing after it runs. Leaving here also keeps a
        // zero scale out of the integer divisions below.
        setEnabled(false);
        throw ArgumentError(Format("The depth scale of {0} must be positive, not {1}", name(), m_DepthScale));
    }
    const Environment& screen = Application::environment();
    // Integer division drops the remainder: at a scale of 4, a screen 1366 wide gives a texture
    // 341 wide.
    m_RenderTexture = New<RenderTexture>(screen.screenWidth / m_DepthScale, screen.screenHeight / m_DepthScale,
                                         k_DepthBits, RenderTextureFormat::Depth);
    m_RenderTexture->setName(Format("simpleDepthTexture{0}", instanceId()));
    m_RenderTexture->isPowerOfTwo = true;
}

void DepthCameraDrawRenderer::Update()
{
    const Ref<Camera> camera = Application::isPlaying() ? m_Camera : Camera::main();
    if (!camera || !m_RenderTexture)
    {
        return;
    }
    const int cullingMask = camera->cullingMask;
    const Ref<RenderTexture> target = camera->targetTexture;
    const CameraClearFlags clearFlags = camera->clearFlags;
    const DepthTextureMode depthTextureMode = camera->depthTextureMode;
    {
        // Declared before the first override, so the settings come back even if a later line
        // throws. The camera is tested again because it may be gone after the render.
        const ScopeExit restore([&] {
            if (camera)
            {
                camera->ResetReplacementShader();
                camera->cullingMask = cullingMask;
                camera->targetTexture = target;
                camera->clearFlags = clearFlags;
                camera->depthTextureMode = depthTextureMode;
            }
        });
        camera->cullingMask = m_CullingMask;
        camera->targetTexture = m_RenderTexture;
        camera->clearFlags = CameraClearFlags::Depth;
        camera->depthTextureMode = DepthTextureMode::Depth;
        camera->SetReplacementShader(m_DepthRenderingShader, "RenderType");
        camera->Render();
    }
    // Reached only after a render that did not throw, with the camera already restored.
    Shader::globals().SetTexture("_CameraDepthTexture", m_RenderTexture);
}

} // namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
