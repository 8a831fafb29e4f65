#include "Core/Runtime/Configuration/AssetLoadPriority.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(AssetLoadPriority, Object)
{
    PMR_FIELD(BackgroudLoad);
    PMR_FIELD(AssetLoad);
    PMR_FIELD(SoundLoad);
    PMR_FIELD(EffectLoad);
    PMR_FIELD(SkillEffectLoad);
    PMR_FIELD(SkillLoad);
    PMR_FIELD(ModelEffectLoad);
    PMR_FIELD(ModelPartLoad);
    PMR_FIELD(ModelLoad);
    PMR_FIELD(GuiSkillEffectLoad);
    PMR_FIELD(GuiSkillLoad);
    PMR_FIELD(GuiModelEffectLoad);
    PMR_FIELD(GuiModelPartLoad);
    PMR_FIELD(GuiModelLoad);
    PMR_FIELD(GuiEffectLoad);
    PMR_FIELD(GuiIconLoad);
    PMR_FIELD(GuiAssetLoad);
    PMR_FIELD(GuiWindowLoad);
    PMR_FIELD(LoginAssetLoad);
    PMR_FIELD(MainUIAssetLoad);
    PMR_FIELD(SceneAssetLoad);
    PMR_FIELD(SceneLoad);
    PMR_FIELD(SceneGround);
    PMR_FIELD(SceneBitFlagFactor);
}

namespace
{

struct Global
{
    Ref<AssetLoadPriority> priorities = New<AssetLoadPriority>();
};

} // namespace

const Ref<AssetLoadPriority>& AssetLoadPriority::global()
{
    return Immortal<Global>().priorities;
}

void AssetLoadPriority::setGlobal(Ref<AssetLoadPriority> priorities)
{
    Immortal<Global>().priorities = std::move(priorities);
}

} // namespace Palomir
