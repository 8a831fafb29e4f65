#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Objects/Asset.h"
#include "Tween/Ease.h"
#include "Tween/Tween.h"

#include <string>

namespace Palomir
{

/// One tween from a value to another, authored as an asset for the simple transitions below.
class UITransitionTweenConfig : public Asset
{
    PMR_DESCRIBED;

public:
    Vector3 fromValue;
    float duration = 1.0f; ///< Seconds.
    float delay = 0.0f;    ///< Seconds; 0 or less for none.
    Ease easeFunc = Ease::OutQuad;
    Vector3 toValue;
    std::string desc;
};

/// Fades a canvas group from the config's `fromValue.x` to its `toValue.x` whenever it is enabled. Disabling or
/// destroying it stops the fade where it stands.
class UITransitionTweenCanvasGroupAlpha : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<UITransitionTweenConfig> config;
    Ref<CanvasGroup> target;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Points it at the object's own canvas group.
    void OnValidate() override;

private:
    Tween m_Tween;
};

/// Scales its object from the config's `fromValue` to its `toValue` whenever it is enabled. Disabling or destroying it
/// stops the tween where it stands.
class UITransitionTweenScale : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<UITransitionTweenConfig> config;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tween m_Tween;
};

} // namespace Palomir
