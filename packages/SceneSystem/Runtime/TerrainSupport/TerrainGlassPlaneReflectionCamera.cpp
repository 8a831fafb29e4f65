/*
 * Brackets every draw of the reflection camera with two callbacks: the one before culling saves
 * and inverts the culling order and redirects the camera, the one after rendering restores the
 * order. A flag pairs the two, and destruction runs the same restore. Separately, a routine
 * started once hands a captured probe texture to the sky box material.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlaneReflectionCamera.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/GL.h"
#include "Engine/Rendering/Skybox.h"
#include "Engine/Routines/Wait.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainGlassPlaneReflectionCamera, Behaviour)
{
    PMR_FIELD(m_ReflectionProbe);
}

void TerrainGlassPlaneReflectionCamera::Start()
{
    StartRoutine(RenderProbe());
}

Routine TerrainGlassPlaneReflectionCamera::RenderProbe()
{
    if (!m_ReflectionProbe)
    {
        co_return;
    }
    const int renderId = m_ReflectionProbe->RenderProbe();
    while (m_ReflectionProbe && !m_ReflectionProbe->IsFinishedRendering(renderId))
    {
        co_await NextFrame();
    }
    const Ref<Skybox> skybox = GetComponent<Skybox>();
    if (m_ReflectionProbe && skybox && skybox->material)
    {
        skybox->material->SetTexture("_Tex", m_ReflectionProbe->texture());
    }
}

// Before culling, so that the whole turn, passes included, draws into the plane's texture.
void TerrainGlassPlaneReflectionCamera::OnCameraBeforeCull()
{
    // The order is saved only on the first call of a pair. A second call with no restore between
    // them would otherwise save the inverted value as the one to put back.
    if (!m_IsDrawing)
    {
        m_InvertCulling = GL::invertCulling();
        m_IsDrawing = true;
    }
    GL::setInvertCulling(!m_InvertCulling);
    if (const Ref<Camera> camera = GetComponent<Camera>(); camera && glassPlane)
    {
        camera->targetTexture = glassPlane->reflectionRenderTexture();
    }
}

void TerrainGlassPlaneReflectionCamera::OnCameraAfterRender()
{
    if (m_IsDrawing)
    {
        GL::setInvertCulling(m_InvertCulling);
        m_IsDrawing = false;
    }
}

void TerrainGlassPlaneReflectionCamera::OnDestroy()
{
    OnCameraAfterRender();
}

} // namespace Palomir::SceneSystem::TerrainSupport
