/*
 * Ties one depth request in `DepthOnlyFeature` to the visibility callbacks of a renderer, with
 * `req` as the handle and 0 meaning that none is held. Visibility and render callbacks acquire the
 * request, while becoming invisible, being disabled or being destroyed give it back. Separately, a
 * static pass over the scene refreshes each behaviour's bounds offset and then rewrites the
 * rendering layer masks by overlap. That pass and the gizmo share `GrownBounds`, so the box drawn
 * is the box tested.
 */
#include "RenderSystem/Runtime/Pipeline/Assist/DepthOnlyFeatureRequestBehaviour.h"

#include "RenderSystem/Runtime/Pipeline/Features/DepthOnlyFeature.h"

#include "Core/Runtime/Logging/DebugExtension.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Scene.h"

namespace BRASK::RP
{

PMR_REFLECT(DepthOnlyFeatureRequestBehaviour, Behaviour)
{
    PMR_FIELD(m_RenderingLayerMask);
    PMR_FIELD(m_BoundsOffset);
}

namespace
{

// Boxes overlap only if their ranges meet on all three axes. Touching faces count: x ranges 0 to 2
// and 2 to 5 overlap.
bool Overlap(const Bounds& a, const Bounds& b)
{
    const Vector3 aMin = a.min();
    const Vector3 aMax = a.max();
    const Vector3 bMin = b.min();
    const Vector3 bMax = b.max();
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

} // namespace

// Answers for the feature as a whole, not for the request held here.
bool DepthOnlyFeatureRequestBehaviour::AnyRequestVisible() const
{
    return DepthOnlyFeature::AnyRequestVisible();
}

void DepthOnlyFeatureRequestBehaviour::EnableRequest()
{
    if (req == 0)
    {
        req = DepthOnlyFeature::AddRequest();
    }
}

void DepthOnlyFeatureRequestBehaviour::DisableRequest()
{
    if (req != 0)
    {
        DepthOnlyFeature::RemoveRequest(req);
        req = 0;
    }
}

void DepthOnlyFeatureRequestBehaviour::OnBecomeVisible()
{
    // The renderer tells its disabled components too; a disabled one asks for nothing.
    if (isActiveAndEnabled())
    {
        EnableRequest();
    }
}

// Covers a behaviour enabled again while its renderer stays on screen: `OnDisable` dropped the
// request, and the next draw asks again. Repeated calls are harmless because `EnableRequest` keeps
// a held one.
void DepthOnlyFeatureRequestBehaviour::OnBeforeObjectRender()
{
    // The renderer tells its disabled components too; a disabled one asks for nothing.
    if (isActiveAndEnabled())
    {
        EnableRequest();
    }
}

void DepthOnlyFeatureRequestBehaviour::OnBecomeInvisible()
{
    DisableRequest();
}

void DepthOnlyFeatureRequestBehaviour::OnDisable()
{
    DisableRequest();
}

void DepthOnlyFeatureRequestBehaviour::OnDestroy()
{
    DisableRequest();
}

void DepthOnlyFeatureRequestBehaviour::CalcutleBoundOffset()
{
    const Ref<Camera> main = Camera::main();
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!main || !renderer)
    {
        // The offset computed earlier stays in force.
        return;
    }
    const float pitch = main->transform()->eulerAngles().x;
    const float k = 1.0f / Elementary::Sin(pitch * Maths::Deg2Rad);
    const Vector3 extents = renderer->bounds().extents;
    // At a pitch of 30 degrees k is 2, so an extent of 4 gives (16 - 8) * 0.5 = 4, and
    // `GrownBounds` then adds half of that, making 6. Looking straight down, k is 1 and nothing
    // grows.
    m_BoundsOffset = (extents * 2.0f * k - extents * 2.0f) * 0.5f;
}

Bounds DepthOnlyFeatureRequestBehaviour::GrownBounds(const Renderer& renderer) const
{
    Bounds bounds = renderer.bounds();
    bounds.extents = bounds.extents + m_BoundsOffset * 0.5f;
    return bounds;
}

void DepthOnlyFeatureRequestBehaviour::CollectAllDepthPrepassRenderers()
{
    const std::vector<Ref<Renderer>> renderers = Scenes::FindAll<Renderer>();
    const std::vector<Ref<DepthOnlyFeatureRequestBehaviour>> behaviours =
        Scenes::FindAll<DepthOnlyFeatureRequestBehaviour>();
    unsigned bits = 0;
    for (const Ref<DepthOnlyFeatureRequestBehaviour>& behaviour : behaviours)
    {
        bits |= behaviour->m_RenderingLayerMask;
        behaviour->CalcutleBoundOffset();
    }
    // Old tags must go before new ones are set, or a renderer that no longer overlaps would keep
    // them. Layers outside the collected bits are untouched.
    for (const Ref<Renderer>& renderer : renderers)
    {
        renderer->renderingLayerMask &= ~bits;
    }
    for (const Ref<DepthOnlyFeatureRequestBehaviour>& behaviour : behaviours)
    {
        const Ref<Renderer> own = behaviour->GetComponent<Renderer>();
        if (!own || !behaviour->isActiveAndEnabled())
        {
            continue;
        }
        const Bounds grown = behaviour->GrownBounds(*own);
        for (const Ref<Renderer>& renderer : renderers)
        {
            if (renderer != own && Overlap(grown, renderer->bounds()))
            {
                // The union of all masks is set, not just this behaviour's own. A behaviour's own
                // renderer gets it only through another behaviour's bounds.
                renderer->renderingLayerMask |= bits;
            }
        }
    }
}

void DepthOnlyFeatureRequestBehaviour::OnDrawGizmosSelected()
{
    if (const Ref<Renderer> renderer = GetComponent<Renderer>())
    {
        Palomir::DebugExtension::DrawBounds(GrownBounds(*renderer), Color::cyan);
    }
}

} // namespace BRASK::RP
