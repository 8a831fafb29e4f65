#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Scenes/Behaviour.h"
#include "Tween/Tween.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// A tween authored on an object: what it animates, its end value and timing. The component makes the tween when it
/// starts, on its own object's transform or graphic, plays it at once when `autoPlay` is set, and kills it when
/// destroyed. An animation of a kind the object cannot take (a colour without a graphic) makes no tween, and then
/// every control does nothing.
class TweenAnimation : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// What the tween animates. Content stores these codes.
    enum class AnimationType : std::int32_t
    {
        None = 0,
        Move = 1,          ///< The world position, to `endValueV3`.
        LocalMove = 2,     ///< The local position, to `endValueV3`.
        Rotate = 3,        ///< The world Euler angles, to `endValueV3`.
        LocalRotate = 4,   ///< The local Euler angles, to `endValueV3`.
        Scale = 5,         ///< The local scale, to `endValueV3`.
        Color = 6,         ///< The graphic's colour, to `endValueColor`.
        Fade = 7,          ///< The graphic's alpha, to `endValueFloat`.
        AnchorPos = 8,     ///< The rectangle's anchored position, to `endValueV2`.
        UIWidthHeight = 9, ///< The rectangle's size, to `endValueV2`.
    };

    AnimationType animationType = AnimationType::None;
    float duration = 1.0f; ///< Seconds.
    float delay = 0.0f;    ///< Seconds before the first loop.
    Ease easeType = DefaultEase;
    int loops = 1; ///< A negative count never ends.
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true;
    bool autoKill = true; ///< Off: a completed tween stays and may be played again.
    bool isRelative = false;
    std::string id;
    Vector3 endValueV3;
    Vector2 endValueV2;
    float endValueFloat = 0.0f;
    Engine::Color endValueColor = Engine::Color::white;

    /// None before the component starts; inactive once the tween is gone.
    const Tween& tween() const { return m_Tween; }
    /// Makes the tween from the authored values, replacing one made before; it waits paused unless `autoPlay`.
    void CreateTween();

    void DOPlay() const { m_Tween.Play(); }
    void DOPause() const { m_Tween.Pause(); }
    void DORestart() const { m_Tween.Restart(); }
    void DORewind() const { m_Tween.Rewind(); }
    void DOComplete() const { m_Tween.Complete(); }
    void DOKill();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Tween MakeTween() const;

    Tween m_Tween;
};

} // namespace Engine
