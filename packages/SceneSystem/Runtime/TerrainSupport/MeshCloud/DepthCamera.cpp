/*
 * Sets up a second camera that renders chosen objects into a depth texture, and swaps the objects'
 * layers around that render. Start finds the source camera and then builds the texture, shader and
 * global bindings; LateUpdate copies the source's view. OnCameraBeforeCull moves the objects to
 * the render layer, and OnCameraAfterRender undoes it through RestoreLayers. The object list, the
 * saved layers and the swapped count work together by index, so the list and the layers must keep
 * the same order.
 */
#include "SceneSystem/Runtime/TerrainSupport/MeshCloud/DepthCamera.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Application/Application.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Scenes/Transform.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSupportSystem.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
{

PMR_REFLECT(RenderSceneObjectList)
{
    PMR_FIELD(objects);
}

PMR_REFLECT(DepthCamera, Behaviour)
{
    PMR_FIELD(m_LocalCamera);
    PMR_FIELD(m_DepthRenderingShader);
    PMR_FIELD(m_DepthTextureSizeDownScale);
    PMR_FIELD(m_RenderLayerName);
    PMR_FIELD(m_RenderingLayer);
    PMR_FIELD(m_LayerCullDistances);
    PMR_FIELD(m_SourceCamera);
    PMR_FIELD(m_RuntimeRenderingSceneObjects);
    PMR_FIELD(m_RuntimeRenderingLayer);
}

namespace
{
constexpr std::string_view k_DepthTextureKeyword = "TERRAIN_SUPPORT_DEPTH_TEXTURE";
constexpr std::string_view k_ReplacementTag = "RenderType";
} // namespace

void DepthCamera::Start()
{
    FindSourceCamera();
    Initialize();
    // The main camera can be the one on this very object. A camera cannot usefully follow itself,
    // so that counts as having no source and the check below switches the component off.
    if (m_SourceCamera == m_LocalCamera)
    {
        m_SourceCamera = nullptr;
    }
    if (!m_SourceCamera || !m_LocalCamera)
    {
        setEnabled(false);
    }
}

void DepthCamera::FindSourceCamera()
{
    // A map camera transform replaces whatever source was set, with null if it carries no camera.
    // The main camera only fills an empty source, so one set beforehand stays when there is no map
    // camera.
    if (const Ref<Transform>& mapCamera = TerrainSupportSystem::targetMapCameraTransform())
    {
        m_SourceCamera = mapCamera->GetComponent<Camera>();
    }
    if (!m_SourceCamera)
    {
        m_SourceCamera = Camera::main();
    }
}

void DepthCamera::Initialize()
{
    // The flag is set only once a camera has been found, so a call that found none can be repeated
    // and still do the whole setup.
    if (m_Intialize)
    {
        return;
    }
    m_LocalCamera = GetComponent<Camera>();
    if (!m_LocalCamera)
    {
        return;
    }
    m_Intialize = true;
    const Environment& screen = Application::environment();
    // At a down scale of 2, a 1920 by 1080 screen gives a 960 by 540 texture. The size is read
    // once here; a later change of the screen does not alter it.
    m_RenderTexture = New<RenderTexture>(ToInt(static_cast<float>(screen.screenWidth) / m_DepthTextureSizeDownScale),
                                         ToInt(static_cast<float>(screen.screenHeight) / m_DepthTextureSizeDownScale),
                                         k_DepthBits, RenderTextureFormat::Depth);
    m_RenderTexture->setName(Format("simpleDepthTexture@{0}@{1}", instanceId(), m_RenderTexture->instanceId()));
    m_RenderTexture->isPowerOfTwo = true;
    m_LocalCamera->targetTexture = m_RenderTexture;
    // With spherical culling the distance counts from the camera's position, so turning the camera
    // does not make objects at the limit come and go.
    m_LocalCamera->layerCullSpherical = true;
    std::fill(m_LocalCamera->layerCullDistances.begin(), m_LocalCamera->layerCullDistances.end(), m_LayerCullDistances);
    // Replaces any shader set in the field beforehand.
    m_DepthRenderingShader = Shader::Find(Shader::k_DepthNormalsShader);
    m_LocalCamera->SetReplacementShader(m_DepthRenderingShader, std::string(k_ReplacementTag));
    ChangeLayer();
    Shader::globals().SetTexture("_SimpleCameraDepthTexture", m_RenderTexture);
    Shader::EnableKeyword(k_DepthTextureKeyword);
}

void DepthCamera::OnEnable()
{
    Shader::EnableKeyword(k_DepthTextureKeyword);
}

void DepthCamera::OnDisable()
{
    // The keyword is global to all shaders, not tied to this camera, so it is switched together
    // with the component.
    Shader::DisableKeyword(k_DepthTextureKeyword);
}

void DepthCamera::LateUpdate()
{
    if (!m_SourceCamera || !m_LocalCamera)
    {
        return;
    }
    // Field of view, position and rotation are the only values taken from the source; clip planes
    // and the rest stay this camera's own.
    m_LocalCamera->fieldOfView = m_SourceCamera->fieldOfView;
    const Ref<Transform> source = m_SourceCamera->transform();
    m_LocalCamera->transform()->SetPositionAndRotation(source->position(), source->rotation());
}

void DepthCamera::OnDestroy()
{
    RestoreLayers();
}

void DepthCamera::IntializeRenderSceneObjects(Ref<RenderSceneObjectList> objects)
{
    // Whatever stands on the render layer goes back first: the saved layers are about to be replaced.
    RestoreLayers();
    m_RuntimeRenderingSceneObjects = std::move(objects);
    m_RuntimeRenderingLayer.clear();
    if (!m_RuntimeRenderingSceneObjects)
    {
        return;
    }
    for (const Ref<SceneObject>& object : m_RuntimeRenderingSceneObjects->objects)
    {
        // A missing object still takes a slot, with 0 as a filler, so that the layers stay in step
        // with the list. The filler is not applied while the object is missing.
        m_RuntimeRenderingLayer.push_back(object ? object->layer() : 0);
    }
}

int DepthCamera::rendererCount() const
{
    return m_RuntimeRenderingSceneObjects ? static_cast<int>(m_RuntimeRenderingSceneObjects->objects.size()) : 0;
}

void DepthCamera::ChangeLayer()
{
    m_RenderingLayer = Layers::NameToLayer(m_RenderLayerName);
}

void DepthCamera::IntializeEditor()
{
    // Clearing the flag lets Initialize pass its guard and build a new texture at the current
    // screen size.
    m_Intialize = false;
    Start();
}

void DepthCamera::OnCameraBeforeCull()
{
    if (!m_RuntimeRenderingSceneObjects)
    {
        return;
    }
    // Only objects whose own layer is saved move, so that each one can be put back; a destroyed one is passed over.
    const std::vector<Ref<SceneObject>>& objects = m_RuntimeRenderingSceneObjects->objects;
    const std::size_t count = std::min(objects.size(), m_RuntimeRenderingLayer.size());
    // Starting at the swapped count means a second call before the restore does not move the same
    // objects again. The count rises after each object, so if the loop is cut short, RestoreLayers
    // knows how far it got.
    for (std::size_t index = m_SwappedCount; index < count; ++index)
    {
        if (objects[index])
        {
            objects[index]->setLayer(m_RenderingLayer);
        }
        m_SwappedCount = index + 1;
    }
}

void DepthCamera::OnCameraAfterRender()
{
    RestoreLayers();
}

void DepthCamera::RestoreLayers()
{
    // Taking the count and zeroing it first makes a repeated call harmless: after a finished turn,
    // OnDestroy finds 0 and changes no layer.
    const std::size_t count = std::exchange(m_SwappedCount, 0);
    if (!m_RuntimeRenderingSceneObjects)
    {
        return;
    }
    const std::vector<Ref<SceneObject>>& objects = m_RuntimeRenderingSceneObjects->objects;
    // The list is shared with its other holder and may have become shorter since the swap, so both
    // sizes are checked again.
    for (std::size_t index = 0; index < count && index < objects.size() && index < m_RuntimeRenderingLayer.size();
         ++index)
    {
        if (objects[index])
        {
            objects[index]->setLayer(m_RuntimeRenderingLayer[index]);
        }
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport::MeshCloud
