#pragma once

#include "Base/Objects/Ref.h"

#include <cstdint>

namespace Palomir
{

/// The priority with which each kind of asset is loaded; a higher one goes first.
class AssetLoadPriority : public virtual Object
{
public:
    /// The defaults, until `PmrGameSettings` is preloaded.
    static const Ref<AssetLoadPriority>& global();
    static void setGlobal(Ref<AssetLoadPriority> priorities);

    std::uint32_t BackgroudLoad = 0;
    std::uint32_t AssetLoad = 10;
    std::uint32_t SoundLoad = 20;
    std::uint32_t EffectLoad = 30;
    std::uint32_t SkillEffectLoad = 100;
    std::uint32_t SkillLoad = 200;
    std::uint32_t ModelEffectLoad = 100;
    std::uint32_t ModelPartLoad = 200;
    std::uint32_t ModelLoad = 300;

    std::uint32_t GuiSkillEffectLoad = 200;
    std::uint32_t GuiSkillLoad = 300;
    std::uint32_t GuiModelEffectLoad = 100;
    std::uint32_t GuiModelPartLoad = 200;
    std::uint32_t GuiModelLoad = 300;
    std::uint32_t GuiEffectLoad = 100;
    std::uint32_t GuiIconLoad = 200;
    std::uint32_t GuiAssetLoad = 300;
    std::uint32_t GuiWindowLoad = 400;

    int LoginAssetLoad = 1000;
    int MainUIAssetLoad = 2000;
    int SceneAssetLoad = 10000;
    int SceneLoad = 20000;
    std::uint32_t SceneGround = 100000;
    std::uint32_t SceneBitFlagFactor = 100000;
};

} // namespace Palomir
