#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Maths/Color.h"

namespace Palomir
{

/// What a fade module reads the alpha of.
class ITweenFadeModuleTarget : public virtual Object
{
public:
    virtual float GetAlpha() = 0;
};

/// Fades one alpha in, out, or in and then out after a delay, with a quadratic ease-out. Its owner supplies the
/// current alpha through `target`, applies each new alpha in `setAlphaAction` and calls `OnUpdate` every frame.
/// `target` must be set before a fade starts; the two actions may be left empty.
class TweenFadeModule : public virtual Object
{
public:
    enum class State
    {
        None = 0,
        FadeIn = 1,
        FadeInEnd = 2,
        FadeOutDelay = 3,
        FadeOut = 4,
        FadeOutEnd = 5,
    };

    void SetAlpha(float alpha);
    /// Stops where it is; no alpha is written.
    void StopFade();
    /// Ends at once, writing nothing, when the alpha is already 1.
    void FadeIn(float duration);
    /// Ends at once, calling back, when the alpha is already 0.
    void FadeOut(float delay, float duration);
    /// A running fade-in or wait goes on and takes the new delay and fade-out duration.
    void FadeInOut(float fadeInDuration, float fadeOutDelay, float fadeOutDuration);
    void OnUpdate();

    State state() const { return m_State; }

    Weak<ITweenFadeModuleTarget> target; ///< A back link: the owner is usually the target.
    Action<> fadeOutCallback;            ///< Called once when a fade-out ends.
    Action<float> setAlphaAction;

private:
    void BeginFadeOutDelay(float startAlpha);

    float m_FadeInTimePass = 0.0f;
    float m_FadeInDuration = 0.0f;
    float m_FadeInStartAlpha = 0.0f;
    float m_FadeOutDelay = 0.0f;
    float m_FadeOutDelayTimePass = 0.0f;
    float m_FadeOutStartAlpha = 0.0f;
    float m_FadeOutTimePass = 0.0f;
    float m_FadeOutDuration = 0.0f;
    bool m_FadeInOut = false;
    State m_State = State::None;
};

} // namespace Palomir
