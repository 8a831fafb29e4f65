#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "RenderSystem/Runtime/Fades/ColorData.h"

#include <cstdint>
#include <vector>

namespace Palomir::EffectSystem
{

/// A component that changes an effect's renderers on request.
class IEffectModifier : public virtual Object
{
public:
    virtual int ModifierId() const = 0;
    virtual void setModifierId(int id) = 0;
    virtual void Stop() = 0;
    /// `flag` says which way, where the modifier has two.
    virtual void Play(int flag) = 0;
};

/// The shared part of the colour fades: when created it records every active renderer below it with its material's
/// colour ("_TintColor", else "_Color") from transparent to full, and turns itself off until played. A renderer whose
/// material has neither colour is shown and hidden but keeps its colour.
class EffectModifierFadeBase : public Behaviour, public IEffectModifier
{
    PMR_DESCRIBED;

public:
    int ModifierId() const override { return m_ModifierId; }
    void setModifierId(int id) override { m_ModifierId = id; }
    void Stop() override;
    void Play(int flag) override;

    /// Every recorded colour at lerp(start, end, t clamped to 0..1).
    virtual void UpdateRender(float t);
    /// Enables or disables every recorded renderer.
    void SetRenderersShown(bool shown);

    const std::vector<Ref<MaterialPropertyBlockColorData>>& materialColorInfoList() const
    {
        return m_MaterialColorInfoList;
    }

protected:
    void Awake() override;

    int m_ModifierId = 0;
    std::vector<Ref<MaterialPropertyBlockColorData>> m_MaterialColorInfoList;
    float m_TimePassed = 0.0f; ///< Seconds of the current fade or phase.
};

/// One fade in or out over `m_Duration` seconds of engine time. The frame that passes the end renders the end value.
class EffectModifierFade : public EffectModifierFadeBase
{
    PMR_DESCRIBED;

public:
    /// A non-zero flag fades in, zero fades out; only a stopped fade starts.
    void Play(int flag) override;
    bool isFadeOut() const { return m_IsFadeOut; }

protected:
    void LateUpdate() override;

private:
    float m_Duration = 0.0f;
    bool m_IsFadeOut = false;
    bool m_ChangeRenderer = false; ///< Hides the renderers after a fade-out and shows them before a fade-in.
};

/// The phases of a fade loop.
enum class FadeState : std::int32_t
{
    NONE = 0,
    APPEAR = 1,
    SHOW = 2,
    DISAPPEAR = 3,
    HIDE = 4,
};

/// Shows, fades out, hides and fades in again, for as long as it is enabled. A phase ends on the first frame whose time
/// passes its length; that frame renders the phase's end value, and the time beyond is dropped.
class EffectModifierFadeLoop : public EffectModifierFadeBase
{
    PMR_DESCRIBED;

public:
    void Play(int flag) override;
    /// Renders the current phase's progress.
    void UpdateRender();
    using EffectModifierFadeBase::UpdateRender;

    FadeState fadeState() const { return m_FadeState; }

    float showTime = 0.0f;
    float hideTime = 0.0f;
    float appearTime = 0.0f;
    float disappearTime = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    FadeState m_FadeState = FadeState::NONE;
};

} // namespace Palomir::EffectSystem
