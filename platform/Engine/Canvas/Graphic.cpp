/*
 * Keeps what a canvas graphic shows as marks and cached state, and rebuilds its mesh when asked.
 * Setters only set marks; `GetMesh` then runs `OnPopulateMesh`, lets the object's mesh modifiers
 * alter the result, and clears the marks. The tint is separate from the mesh: `FadeTint` sets it
 * at once or through the `Fade` routine, without marking anything. The hit tests walk from the
 * object up through its ancestors.
 */
#include "Engine/Canvas/Graphic.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/MeshEffect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Material.h"

namespace Engine
{

// The tint, the fade and the mesh are left out as run-time state.
PMR_REFLECT(Graphic, Behaviour)
{
    PMR_FIELD(color);
    PMR_FIELD(raycastTarget);
    PMR_FIELD(m_Material);
}

namespace
{

struct SharedLook
{
    // The member initialiser below runs before this body, so the material exists by the time it is
    // named.
    SharedLook() { material->setName("Default UI Material"); }

    Ref<Material> material = New<Material>();
};

} // namespace

Ref<Material> Graphic::material() const
{
    return m_Material ? m_Material : defaultMaterial();
}

Ref<Material> Graphic::defaultMaterial() const
{
    return Immortal<SharedLook>().material;
}

void Graphic::FadeTint(Color target, float seconds, bool ignoreTimeScale, bool useAlpha)
{
    // Stopped before the target changes, because a running `Fade` reads `m_TargetTint` on every
    // step.
    StopRoutine(m_Fade);
    m_TargetTint = target;
    // Without `useAlpha` the alpha stays where it is now, even if an earlier fade was still moving
    // it.
    m_TargetTint.a = useAlpha ? target.a : m_Tint.a;
    if (seconds > 0 && isActiveAndEnabled())
    {
        m_Fade = StartRoutine(Fade(seconds, ignoreTimeScale));
    }
    else
    {
        m_Tint = m_TargetTint;
    }
}

Routine Graphic::Fade(float seconds, bool ignoreTimeScale)
{
    // Starts from the tint as it stands, so a fade that replaces another goes on without a jump.
    // `FadeTint` starts this only for a positive duration, which keeps the division below valid.
    // With 0.5 seconds and steps of 0.125 the factors are 0, 0.25, 0.5 and 0.75; the line after
    // the loop then sets the exact target.
    const Color start = m_Tint;
    for (float elapsed = 0; elapsed < seconds;
         elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime())
    {
        m_Tint = Color::Lerp(start, m_TargetTint, elapsed / seconds);
        co_await NextFrame();
    }
    m_Tint = m_TargetTint;
}

void Graphic::setMaterial(Ref<Material> material)
{
    // An empty material brings back the default one.
    m_Material = std::move(material);
    SetMaterialDirty();
}

namespace
{

/// What the canvas groups and raycast filters of an object and its ancestors say of a point. Groups above one that
/// ignores its parents' do not count.
bool PassesGroupsAndFilters(Ref<Transform> node, Vector2 screenPoint)
{
    bool groupsCount = true;
    for (; node; node = node->parent())
    {
        // By index: a raycast filter may add components while it is asked.
        const std::vector<Ref<Component>>& components = node->sceneObject()->components();
        for (std::size_t i = 0; i < components.size(); ++i)
        {
            const Ref<Component> component = components[i];
            const Ref<Behaviour> behaviour = component.As<Behaviour>();
            // A disabled group neither blocks nor shields from the groups above it, and a disabled
            // filter is not asked.
            if (behaviour && !behaviour->enabled())
            {
                continue;
            }
            if (const Ref<CanvasGroup> group = component.As<CanvasGroup>(); group && groupsCount)
            {
                if (!group->blocksRaycasts)
                {
                    return false;
                }
                // Stops only the groups further up from counting. If a child's group blocks
                // raycasts and ignores its parents', a parent group that does not block no longer
                // matters, but the parent's raycast filters are still asked.
                groupsCount = !group->ignoreParentGroups;
            }
            if (const Ref<ICanvasRaycastFilter> filter = component.As<ICanvasRaycastFilter>();
                filter && !filter->IsRaycastLocationValid(screenPoint, nullptr))
            {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool Graphic::IsHitAt(Vector2 screenPoint) const
{
    if (!raycastTarget || !isActiveAndEnabled())
    {
        return false;
    }
    const Ref<RectTransform> area = rectTransform();
    const Vector3 scale = area->lossyScale();
    // The screen point serves directly as a world x and y, at the depth of the rectangle's own
    // position.
    const Vector3 local = area->InverseTransformPoint({screenPoint.x, screenPoint.y, area->position().z});
    // A rectangle scaled to zero on x or y has no usable inverse, so its local point must not
    // count. The walk up the ancestors comes last, so filters are asked only about points inside
    // the rectangle.
    return scale.x != 0 && scale.y != 0 && area->rect().Contains({local.x, local.y}) &&
           PassesGroupsAndFilters(area, screenPoint);
}

bool Graphic::Raycast(Vector2 screenPoint) const
{
    return isActiveAndEnabled() && PassesGroupsAndFilters(rectTransform(), screenPoint);
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetMaterialDirty();
}

const VertexHelper& Graphic::GetMesh()
{
    if (m_VerticesDirty)
    {
        // Cleared before building, so that a mark set by `OnPopulateMesh` or a modifier survives
        // and causes another rebuild at the next call.
        m_VerticesDirty = false;
        m_Mesh.Clear();
        OnPopulateMesh(m_Mesh);
        FindMeshModifiers();
        for (std::size_t i = 0; i < m_MeshModifiers.size(); ++i)
        {
            const Ref<IMeshModifier> modifier = m_MeshModifiers[i];
            const Ref<Behaviour> behaviour = modifier.As<Behaviour>();
            // Whether a modifier is enabled is looked up at each rebuild, not stored in the list.
            // One that is not a `Behaviour` has no such state and always runs.
            if (modifier && (!behaviour || behaviour->isActiveAndEnabled()))
            {
                modifier->ModifyMesh(m_Mesh);
            }
        }
    }
    // Happens even when the mesh was not rebuilt, so a caller that needs the material's mark must
    // read it before this call.
    m_MaterialDirty = false;
    return m_Mesh;
}

void Graphic::FindMeshModifiers()
{
    const std::vector<Ref<Component>>& components = sceneObject()->components();
    // Compares length, order and identity, so adding, removing or reordering components all lead
    // to a new lookup.
    const bool same = std::ranges::equal(components, m_ComponentIdentities, {},
                                         [](const Ref<Component>& component) { return component.identity(); });
    if (same)
    {
        return;
    }
    m_ComponentIdentities.clear();
    m_MeshModifiers.clear();
    for (const Ref<Component>& component : components)
    {
        m_ComponentIdentities.push_back(component.identity());
        if (Ref<IMeshModifier> modifier = component.As<IMeshModifier>())
        {
            m_MeshModifiers.push_back(std::move(modifier));
        }
    }
}

Rect Graphic::GetPixelAdjustedRect() const
{
    const Ref<RectTransform> area = rectTransform();
    const Rect rect = area->rect();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas || !canvas->pixelPerfect)
    {
        return rect;
    }
    // Rounds a corner in world space and brings it back to local space. Each corner is rounded by
    // itself, so the size can change: at scale 1, edges at world x 10.4 and 60.6 go to 10 and 61,
    // and the width grows from 50.2 to 51.
    const auto snap = [&](Vector2 corner) {
        const Vector3 world = area->TransformPoint({corner.x, corner.y, 0});
        const Vector3 local = area->InverseTransformPoint({std::round(world.x), std::round(world.y), world.z});
        return Vector2(local.x, local.y);
    };
    const Vector2 min = snap(rect.min());
    const Vector2 max = snap(rect.max());
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

void Graphic::OnPopulateMesh(VertexHelper& mesh)
{
    const Rect rect = GetPixelAdjustedRect();
    AddQuad(mesh, rect.min(), rect.max(), Color32(color), {0, 0}, {1, 1});
}

void Graphic::AddQuad(VertexHelper& mesh, Vector2 min, Vector2 max, Color32 color, Vector2 uvMin, Vector2 uvMax)
{
    // Indices count from the vertices already there, so quads can be added one after another.
    // After one quad, the next has the triangles 4, 5, 6 and 6, 7, 4.
    const int start = mesh.currentVertCount();
    mesh.AddVert({min.x, min.y, 0}, color, {uvMin.x, uvMin.y});
    mesh.AddVert({min.x, max.y, 0}, color, {uvMin.x, uvMax.y});
    mesh.AddVert({max.x, max.y, 0}, color, {uvMax.x, uvMax.y});
    mesh.AddVert({max.x, min.y, 0}, color, {uvMax.x, uvMin.y});
    mesh.AddTriangle(start, start + 1, start + 2);
    mesh.AddTriangle(start + 2, start + 3, start);
}

void Graphic::Awake()
{
    RectTransform::Of(*this);
}

void Graphic::OnDisable()
{
    // Zero seconds takes the immediate branch, and using the alpha ends an alpha fade at its
    // target instead of partway.
    FadeTint(m_TargetTint, 0, true, true);
}

void Graphic::SetFixedSize(Vector2 size) const
{
    const Ref<RectTransform> area = rectTransform();
    // With both anchors at one point the parent's size adds nothing, and `sizeDelta` is the size
    // itself.
    area->anchorMax = area->anchorMin;
    area->sizeDelta = size;
    const_cast<Graphic*>(this)->SetVerticesDirty();
}

} // namespace Engine
