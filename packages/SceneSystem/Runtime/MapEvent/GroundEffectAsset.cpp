/*
 * Defines the shared empty effect and lists the fields of the ground-effect assets for reflection.
 */
#include "SceneSystem/Runtime/MapEvent/GroundEffectAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

// Both ids take their 0 from the member defaults, so changing those defaults changes this value
// too.
const GroundEffectAsset::GroundEffectData GroundEffectAsset::GroundEffectData::emptyData{};

PMR_REFLECT(GroundEffectAsset::GroundEffectData)
{
    PMR_FIELD(runEffectId);
    PMR_FIELD(soundEffectId);
}

PMR_REFLECT(GroundEffectAsset, SettingsAsset)
{
    PMR_FIELD(groundType);
    PMR_FIELD(effectData);
}

PMR_REFLECT(GroundEffectGroupAsset, SettingsAsset)
{
    PMR_FIELD(groundFootMarkEffects);
}

PMR_REFLECT(GroundTypeFeatureAsset, SettingsAsset)
{
}

PMR_REFLECT(SceneGroundEffectAsset, SettingsAsset)
{
    PMR_FIELD(dataMap);
    PMR_FIELD(groundEffects);
}

} // namespace Palomir
