#include "Core/Runtime/Configuration/PmrGameSettings.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrGameSettings, SettingsAsset)
{
    PMR_FIELD(m_AssetLoadPriority);
    PMR_FIELD(maxTickInFrame);
    PMR_FIELD(tickDeltaTime);
    PMR_FIELD(maxTickInSkipBattle);
    PMR_FIELD(DieFlyTime);
    PMR_FIELD(DieOpenY);
    PMR_FIELD(DieOpenX);
    PMR_FIELD(DieOpenZ);
    PMR_FIELD(DieMoveCurve);
    PMR_FIELD(DieMoveSpeedCurve);
    PMR_FIELD(DieFlySpeedX);
    PMR_FIELD(DieFlySpeedZ);
    PMR_FIELD(DieFightTextIsOpen);
    PMR_FIELD(PartolConfig);
    PMR_FIELD(routeGuidanceAssetPath);
    PMR_FIELD(CreatePopScaleCurve);
    PMR_FIELD(CreatePopTransparencyCurve);
}

namespace
{

float FirstEndTime(const AnimationCurve& curve, std::optional<float>& cache)
{
    cache = cache.value_or(curve.endTime());
    return *cache;
}

} // namespace

float PmrGameSettings::MaxCreatePopScaleCurveTime() const
{
    return FirstEndTime(CreatePopScaleCurve, _MaxCreatePopScaleCurveTime);
}

float PmrGameSettings::MaxCreatePopTransparencyCurveTime() const
{
    return FirstEndTime(CreatePopTransparencyCurve, _MaxCreatePopTransparencyCurveTime);
}

} // namespace Palomir
