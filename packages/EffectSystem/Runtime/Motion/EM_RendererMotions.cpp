/*
 * Pushes frame-by-frame values into rendering: a shader float, the visibility of trails, a
 * target's screen position and a renderer's set of materials. The reflection blocks list the
 * authored fields and leave out run-time state such as the cached position and the resolved
 * property ids. The components don't call one another; what they find, be it renderers, trails, a
 * camera or property ids, they keep for later frames instead of searching again.
 */
#include "EffectSystem/Runtime/Motion/EM_RendererMotions.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/TrailRenderer.h"

#include <cmath>

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_ScaleByNormal, EM_MotionBehaviour)
{
    PMR_FIELD(m_ScaleByNormal);
    PMR_FIELD(localMode);
}

PMR_REFLECT(EM_TrailRenderersPositionGuard, EM_MotionBehaviour)
{
    PMR_FIELD(m_SafeDistance);
    PMR_FIELD(m_TrailRenderers);
}

PMR_REFLECT_ENUM(EM_WorldPositionToScreenUV::ProprtyType, Floats, Vector4);

PMR_REFLECT(EM_WorldPositionToScreenUV, Behaviour)
{
    PMR_FIELD(m_Target);
    PMR_FIELD(m_TargetMaterial);
    PMR_FIELD(m_UPropertyName);
    PMR_FIELD(m_VPropertyName);
    PMR_FIELD(m_ProprtyType);
    PMR_FIELD(m_TargetCamera);
}

PMR_REFLECT(EM_MaterialSwitcher::MaterialGroup)
{
    PMR_FIELD(materials);
}

PMR_REFLECT(EM_MaterialSwitcher, EM_MotionBehaviour)
{
    PMR_FIELD(m_TargetRenderer);
    PMR_FIELD(m_MaterialSelectValue);
    PMR_FIELD(m_MaterialGroup);
}

PMR_REFLECT(EM_DissolveInout, EM_MaterialSwitcher)
{
}

PMR_REFLECT(EM_OriginalAssets, Behaviour)
{
    PMR_FIELD(m_SharedMaterials);
    PMR_FIELD(m_SharedMesh);
}

PMR_REFLECT_ENUM(ShakeMode, Position, Rotation);

PMR_REFLECT(EM_ShakeCameraTween, Behaviour)
{
    PMR_FIELD(targetCamera);
    PMR_FIELD(m_HasTargetCamera);
    PMR_FIELD(duration);
    PMR_FIELD(strength);
    PMR_FIELD(vibrato);
    PMR_FIELD(randomness);
    PMR_FIELD(fadeOut);
    PMR_FIELD(shakeMode);
    PMR_FIELD(delay);
}

// Scale by normal.

void EM_ScaleByNormal::LateUpdate()
{
    static const int propertyID = Shader::PropertyToID("_ScaleByNormal");
    if (!localMode)
    {
        // One value serves the whole scene here, so with several components in this mode the last
        // one to run decides it.
        Shader::globals().SetFloat(propertyID, m_ScaleByNormal);
        return;
    }
    if (!m_HasRenderers)
    {
        // Set even when the search finds nothing, so an object without renderers isn't searched
        // every frame. Renderers added later go unnoticed until the pool return resets this.
        m_HasRenderers = true;
        GetComponentsInChildren<Renderer>(false, m_Renderers);
    }
    if (!m_PropertyBlock)
    {
        m_PropertyBlock = New<MaterialPropertyBlock>();
    }
    for (std::size_t i = 0; i < m_Renderers.size(); ++i)
    {
        const Ref<Renderer>& renderer = m_Renderers[i];
        if (!renderer)
        {
            continue;
        }
        // Reading the renderer's block before changing it keeps the other properties already set
        // there; writing a fresh block would drop them.
        renderer->GetPropertyBlock(m_PropertyBlock);
        m_PropertyBlock->SetFloat(propertyID, m_ScaleByNormal);
        renderer->SetPropertyBlock(m_PropertyBlock);
    }
}

void EM_ScaleByNormal::OnDespawnToSpawnPool()
{
    // The flag and the list go together: clearing only the list would leave a reused object with
    // nothing to write to.
    m_HasRenderers = false;
    m_Renderers.clear();
    EM_MotionBehaviour::OnDespawnToSpawnPool();
}

// Trail guard.

void EM_TrailRenderersPositionGuard::SetTrailsShown(bool shown)
{
    for (std::size_t i = 0; i < m_TrailRenderers.size(); ++i)
    {
        const Ref<TrailRenderer>& trail = m_TrailRenderers[i];
        if (!trail)
        {
            continue;
        }
        if (shown)
        {
            // Clearing comes before enabling, so the points from before the jump are gone when the
            // trail is drawn again.
            trail->Clear();
        }
        trail->setEnabled(shown);
    }
}

void EM_TrailRenderersPositionGuard::Start()
{
    if (m_TrailRenderers.empty())
    {
        // Searches only when no trails were authored, so an authored list is never added to.
        GetComponentsInChildren<TrailRenderer>(true, m_TrailRenderers);
    }
    if (m_TrailRenderers.empty())
    {
        setEnabled(false);
        return;
    }
    SetTrailsShown(false);
    m_Started = true;
}

void EM_TrailRenderersPositionGuard::OnEnable()
{
    // Until Start has filled the list there is nothing to hide, and Start does the hiding itself.
    if (!m_Started)
    {
        return;
    }
    // Forgetting the position makes the next LateUpdate take the new place as its starting point,
    // so a move made while disabled doesn't count as a jump.
    m_CachedPosition.reset();
    SetTrailsShown(false);
}

void EM_TrailRenderersPositionGuard::LateUpdate()
{
    const Vector3 position = cachedTransform()->position();
    if (!m_CachedPosition)
    {
        m_CachedPosition = position;
        SetTrailsShown(true);
        return;
    }
    // Compares squares to spare a root. With a safe distance of 5 the limit is 25: a step of 6
    // gives 36 and hides the trails, a step of exactly 5 doesn't.
    if ((position - *m_CachedPosition).sqrMagnitude() > m_SafeDistance * m_SafeDistance)
    {
        m_CachedPosition.reset();
        SetTrailsShown(false);
        return;
    }
    m_CachedPosition = position;
}

// Screen position.

void EM_WorldPositionToScreenUV::Awake()
{
    if (!m_Target)
    {
        m_Target = transform();
    }
}

void EM_WorldPositionToScreenUV::LateUpdate()
{
    if (!m_TargetCamera)
    {
        m_TargetCamera = Camera::main();
    }
    if (!m_TargetCamera)
    {
        // Only a missing camera counts as an error; an inactive camera, a wrong tag or a missing
        // target or material just skips the frame.
        m_Error = true;
        return;
    }
    m_Error = false;
    if (!m_TargetCamera->isActiveAndEnabled() || m_TargetCamera->sceneObject()->tag() != "MainCamera" || !m_Target ||
        !m_TargetMaterial)
    {
        return;
    }
    // Zero stands for "not looked up yet". Both names are resolved together and once, so renaming
    // a property afterwards has no effect.
    if (m_UPropertyID == 0)
    {
        m_UPropertyID = Shader::PropertyToID(m_UPropertyName);
        m_VPropertyID = Shader::PropertyToID(m_VPropertyName);
    }
    const Environment& environment = Application::environment();
    const Vector3 screen = m_TargetCamera->WorldToScreenPoint(m_Target->position());
    // A point at pixel 480 on a screen 1920 wide gives 0.25. Nothing is clamped, so a target off
    // the screen yields values below 0 or above 1.
    const float u = screen.x / static_cast<float>(environment.screenWidth);
    const float v = screen.y / static_cast<float>(environment.screenHeight);
    if (m_ProprtyType == ProprtyType::Floats)
    {
        m_TargetMaterial->SetFloat(m_UPropertyID, u);
        m_TargetMaterial->SetFloat(m_VPropertyID, v);
    }
    else
    {
        m_TargetMaterial->SetVector(m_UPropertyID, {u, v, 0.0f, 0.0f});
    }
}

// Material switcher.

void EM_MaterialSwitcher::Update()
{
    // Rounds down, so 1.9 still selects group 1 and -0.5 gives -1, which is no group.
    const int index = Maths::FloorToInt(m_MaterialSelectValue);
    if (index == m_MaterialSelectIndex)
    {
        return;
    }
    // Remembered before the range check, so a value outside the groups is turned down once, not
    // every frame. With three groups, going from 1 to 5 and back to 1 assigns group 1 again.
    m_MaterialSelectIndex = index;
    if (index < 0 || static_cast<std::size_t>(index) >= m_MaterialGroup.size() || !m_TargetRenderer)
    {
        return;
    }
    m_TargetRenderer->setSharedMaterials(m_MaterialGroup[static_cast<std::size_t>(index)].materials);
}

} // namespace Palomir::EffectSystem
