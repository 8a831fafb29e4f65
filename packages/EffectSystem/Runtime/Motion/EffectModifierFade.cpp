/*
 * Fades the colours of an effect's renderers through property blocks, leaving the shared materials
 * untouched. Awake records a start and an end colour per renderer and disables the component; Play
 * enables it, and LateUpdate then advances the time and renders a share between the two colours.
 * The enabled flag therefore doubles as the "playing" state. The single fade switches itself off
 * at its end, while the loop runs through its phases until stopped.
 */
#include "EffectSystem/Runtime/Motion/EffectModifierFade.h"

#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Motion/MaterialPropertyBlockColor.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Rendering/Material.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"

#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectModifierFadeBase, Behaviour)
{
    PMR_FIELD(m_ModifierId);
}

PMR_REFLECT(EffectModifierFade, EffectModifierFadeBase)
{
    PMR_FIELD(m_Duration);
    PMR_FIELD(m_IsFadeOut);
    PMR_FIELD(m_ChangeRenderer);
}

PMR_REFLECT_ENUM(FadeState, NONE, APPEAR, SHOW, DISAPPEAR, HIDE);

PMR_REFLECT(EffectModifierFadeLoop, EffectModifierFadeBase)
{
    PMR_FIELD(showTime);
    PMR_FIELD(hideTime);
    PMR_FIELD(appearTime);
    PMR_FIELD(disappearTime);
}

namespace
{

// The smallest positive float, so an alpha below it is zero or negative.
constexpr float k_Smallest = std::numeric_limits<float>::denorm_min();

/// How far a phase of that length has come: a phase of no length is over at once (rather than 0 / 0).
float ShareOf(float time, float length)
{
    return length > 0.0f ? time / length : 1.0f;
}

/// The colour fade of a material, or none when it has no colour to fade.
Ref<ColorData> ColorRecordOf(const Material* material)
{
    if (!material)
    {
        return nullptr;
    }
    int id = 0;
    // The tint colour wins when the material has both properties.
    if (material->HasProperty(PmrShaderPropertyID::propID_TintColor()))
    {
        id = PmrShaderPropertyID::propID_TintColor();
    }
    else if (material->HasProperty(PmrShaderPropertyID::propID_Color()))
    {
        id = PmrShaderPropertyID::propID_Color();
    }
    else
    {
        return nullptr;
    }
    const Color colour = material->GetColor(id);
    const Ref<ColorData> record = New<ColorData>();
    record->nameId = id;
    // An orange of alpha 0.8 starts as the same orange at alpha 0. A colour whose alpha is already
    // 0 would not change that way, so it starts from opaque black instead.
    record->startColor = colour.a < k_Smallest ? Color(0, 0, 0, 1) : Color(colour.r, colour.g, colour.b, 0);
    record->endColor = colour;
    return record;
}

} // namespace

// The base.

void EffectModifierFadeBase::Awake()
{
    m_MaterialColorInfoList.clear();
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(false))
    {
        const Ref<MaterialPropertyBlockColorData> entry = New<MaterialPropertyBlockColorData>();
        entry->renderer = renderer;
        // The colour is read once, from the renderer's one shared material; later changes to the
        // material don't reach the fade. The record may be null, and the entry is kept anyway so
        // that the renderer can still be shown and hidden.
        entry->colorData = ColorRecordOf(renderer->sharedMaterial().Get());
        m_MaterialColorInfoList.push_back(entry);
    }
    setEnabled(false);
}

void EffectModifierFadeBase::Stop()
{
    if (enabled())
    {
        setEnabled(false);
    }
}

void EffectModifierFadeBase::Play(int /*flag*/)
{
    if (!enabled())
    {
        setEnabled(true);
    }
}

void EffectModifierFadeBase::UpdateRender(float t)
{
    const Ref<MaterialPropertyBlock>& block = MaterialPropertyBlockUtlis::emptyMaterialPropertyBlock();
    const float share = Maths::Clamp01(t);
    for (std::size_t i = 0; i < m_MaterialColorInfoList.size(); ++i)
    {
        const MaterialPropertyBlockColorData& entry = *m_MaterialColorInfoList[i];
        if (!entry.colorData || !entry.renderer)
        {
            continue;
        }
        // Fetching the renderer's current block first keeps its other properties when the block is
        // written back.
        entry.renderer->GetPropertyBlock(block);
        block->SetColor(entry.colorData->nameId,
                        Color::Lerp(entry.colorData->startColor, entry.colorData->endColor, share));
        entry.renderer->SetPropertyBlock(block);
    }
}

void EffectModifierFadeBase::SetRenderersShown(bool shown)
{
    for (std::size_t i = 0; i < m_MaterialColorInfoList.size(); ++i)
    {
        if (const Ref<Renderer>& renderer = m_MaterialColorInfoList[i]->renderer)
        {
            renderer->setEnabled(shown);
        }
    }
}

// One fade.

void EffectModifierFade::Play(int flag)
{
    // A running fade ignores the call, even one for the other direction; it has to end or be
    // stopped first.
    if (enabled())
    {
        return;
    }
    setEnabled(true);
    m_IsFadeOut = flag == 0;
    if (!m_IsFadeOut && m_ChangeRenderer)
    {
        // Must happen before the fade-in, since an earlier fade-out may have left the renderers
        // disabled.
        SetRenderersShown(true);
    }
    m_TimePassed = 0.0f;
}

void EffectModifierFade::LateUpdate()
{
    m_TimePassed += Time::deltaTime();
    if (m_TimePassed <= m_Duration)
    {
        const float share = ShareOf(m_TimePassed, m_Duration);
        // After 0.5 of 2 seconds the share is 0.25, so a fade-in renders 0.25 and a fade-out 0.75.
        UpdateRender(m_IsFadeOut ? 1.0f - share : share);
        return;
    }
    // The frame that passes the end shows the end, however far past it.
    UpdateRender(m_IsFadeOut ? 0.0f : 1.0f);
    // Being disabled is also what lets the next Play through.
    setEnabled(false);
    if (m_IsFadeOut && m_ChangeRenderer)
    {
        SetRenderersShown(false);
    }
}

// The loop.

void EffectModifierFadeLoop::Awake()
{
    EffectModifierFadeBase::Awake();
    // The loop opens with the full-colour phase, not with a fade-in. Left at NONE, LateUpdate
    // would never change phase.
    m_FadeState = FadeState::SHOW;
}

void EffectModifierFadeLoop::Play(int /*flag*/)
{
    if (enabled())
    {
        return;
    }
    setEnabled(true);
    // A loop stopped in another phase goes on from there, with its time kept.
    if (m_FadeState == FadeState::HIDE)
    {
        m_TimePassed = 0.0f;
        m_FadeState = FadeState::SHOW;
        SetRenderersShown(true);
    }
}

void EffectModifierFadeLoop::UpdateRender()
{
    if (m_FadeState == FadeState::DISAPPEAR)
    {
        // Calls the base's overload, which the using-declaration in the header keeps visible
        // beside this one.
        UpdateRender(1.0f - ShareOf(m_TimePassed, disappearTime));
    }
    else
    {
        UpdateRender(ShareOf(m_TimePassed, appearTime));
    }
}

void EffectModifierFadeLoop::LateUpdate()
{
    m_TimePassed += Time::deltaTime();
    // At most one phase change happens per frame. With a show time of 1, a frame reaching 1.05
    // switches to DISAPPEAR at time 0, and the fading starts on the next frame.
    switch (m_FadeState)
    {
    case FadeState::APPEAR:
        if (m_TimePassed <= appearTime)
        {
            UpdateRender(ShareOf(m_TimePassed, appearTime));
            break;
        }
        UpdateRender(1.0f);
        m_FadeState = FadeState::SHOW;
        m_TimePassed = 0.0f;
        break;
    case FadeState::SHOW:
        // Nothing is rendered while showing, as the end of APPEAR has already set the full colour.
        if (m_TimePassed > showTime)
        {
            m_FadeState = FadeState::DISAPPEAR;
            m_TimePassed = 0.0f;
        }
        break;
    case FadeState::DISAPPEAR:
        if (m_TimePassed <= disappearTime)
        {
            UpdateRender(1.0f - ShareOf(m_TimePassed, disappearTime));
            break;
        }
        UpdateRender(0.0f);
        m_TimePassed = 0.0f;
        m_FadeState = FadeState::HIDE;
        SetRenderersShown(false);
        break;
    case FadeState::HIDE:
        if (m_TimePassed > hideTime)
        {
            m_TimePassed = 0.0f;
            m_FadeState = FadeState::APPEAR;
            // The renderers come back with the start colour that the end of the fade-out wrote,
            // and APPEAR raises it from the next frame on.
            SetRenderersShown(true);
        }
        break;
    default:
        break;
    }
}

} // namespace Palomir::EffectSystem
