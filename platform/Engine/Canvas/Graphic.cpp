#include "Engine/Canvas/Graphic.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Material.h"

namespace Engine
{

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
    StopRoutine(m_Fade);
    m_TargetTint = target;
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
    const Color start = m_Tint;
    for (float elapsed = 0; elapsed < seconds;
         elapsed += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime())
    {
        m_Tint = Color::Lerp(start, m_TargetTint, elapsed / seconds);
        co_await NextFrame();
    }
    m_Tint = m_TargetTint;
}

bool Graphic::IsHitAt(Vector2 screenPoint) const
{
    if (!raycastTarget || !isActiveAndEnabled())
    {
        return false;
    }
    const Ref<RectTransform> area = rectTransform();
    const Vector3 scale = area->lossyScale();
    const Vector3 local = area->InverseTransformPoint({screenPoint.x, screenPoint.y, area->position().z});
    return scale.x != 0 && scale.y != 0 && area->rect().Contains({local.x, local.y});
}

void Graphic::Awake()
{
    RectTransform::Of(*this);
}

void Graphic::OnDisable()
{
    FadeTint(m_TargetTint, 0, true, true);
}

void Graphic::SetFixedSize(Vector2 size) const
{
    const Ref<RectTransform> area = rectTransform();
    area->anchorMax = area->anchorMin;
    area->sizeDelta = size;
}

} // namespace Engine
