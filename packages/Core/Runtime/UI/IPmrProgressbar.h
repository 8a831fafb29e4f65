#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Rendering/Sprite.h"

#include <cstdint>

namespace Palomir
{

/// Which way a progress bar fades.
enum class eFading : std::int32_t
{
    eNone = 0,
    eIn = 1,
    eOut = 2,
};

/// How fast a bar moves toward its target.
enum class eSpeedType : std::int32_t
{
    eFast = 0,
    ESlow = 1,
};

/// A bar that shows a value between 0 and a maximum, which widgets drive without knowing its kind.
class IPmrProgressbar : public virtual Object
{
public:
    virtual bool hasChildProgress() const = 0;
    virtual bool isVisible() const = 0;
    virtual float value() const = 0;
    virtual void setValue(float value) = 0;
    virtual float max() const = 0;
    virtual void setMax(float max) = 0;
    /// In maxima per second.
    virtual float animationSpeed() const = 0;
    virtual void setAnimationSpeed(float speed) = 0;
    /// `index` is not used.
    virtual void SetValue(float value, bool updateRenderer, std::int32_t index) = 0;
    virtual void SetOnFadeoutFinish(Action<> onFinish) = 0;
    virtual void SetProgressImage(const Ref<Sprite>& sprite) = 0;
    virtual void ShowSelf() = 0;
    virtual void HideSelf() = 0;
    virtual void CancelFadeout() = 0;
    /// Moves toward `value` after `delay` seconds.
    virtual void Animate(float value, float delay, std::int32_t index) = 0;
    /// Fades to the alpha `display` over `fadout_delay` seconds, after `delay` seconds.
    virtual void Fade(eFading fade, float fadout_delay, float delay, float display) = 0;
};

} // namespace Palomir
