#pragma once

#include "Core/Runtime/Configuration/AssetLoadPriority.h"
#include "Core/Runtime/Singletons/SingletonAsset.h"
#include "Core/Runtime/Spline/SplineConfig.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Tween/Ease.h"

#include <optional>
#include <string>

namespace Palomir
{

/// The game's settings, preloaded at start-up, when its load priorities become the global ones. The game code reads
/// the rest.
class PmrGameSettings : public SingletonPreloadAsset<PmrGameSettings>
{
    PMR_DESCRIBED;

public:
    const Ref<AssetLoadPriority>& assetLoadPriority() const { return m_AssetLoadPriority; }

    /// These two are the time of the curve's last key (0 without keys), as it was at the first read.
    float MaxCreatePopScaleCurveTime() const;
    float MaxCreatePopTransparencyCurveTime() const;

    // The ticks of a battle.
    int maxTickInFrame = 4;
    float tickDeltaTime = 1.0f / 30.0f; ///< Seconds.
    int maxTickInSkipBattle = 100;

    // How a defeated actor flies off.
    float DieFlyTime = 0.5f; ///< Seconds.
    bool DieOpenY = false;
    bool DieOpenX = false;
    bool DieOpenZ = false;
    AnimationCurve DieMoveCurve;
    Ease DieMoveSpeedCurve = Ease::Unset;
    float DieFlySpeedX = 0.0f;
    float DieFlySpeedZ = 0.0f;
    bool DieFightTextIsOpen = false;

    Ref<SplineConfig> PartolConfig; ///< The patrol paths.
    std::string routeGuidanceAssetPath;

    // How something new pops up.
    AnimationCurve CreatePopScaleCurve;
    AnimationCurve CreatePopTransparencyCurve;

protected:
    void DOPreload() override { AssetLoadPriority::setGlobal(m_AssetLoadPriority); }
    void DOIntializeAfterPreload() override {}

private:
    Ref<AssetLoadPriority> m_AssetLoadPriority = New<AssetLoadPriority>();
    mutable std::optional<float> _MaxCreatePopScaleCurveTime;
    mutable std::optional<float> _MaxCreatePopTransparencyCurveTime;
};

} // namespace Palomir
