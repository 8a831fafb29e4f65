#pragma once

#include "SceneSystem/Runtime/MapEvent/GroundEffectAsset.h"

namespace Palomir
{

class MapEventFootMarkEffectController;

/// Answers which ground effect a grid cell shows, and plays foot effects for the controllers that ask. The framework's
/// own services only answer: a game that wants effects played installs a service of its own.
class IGroundEffectService : public virtual Object
{
public:
    virtual void PlayFootEffect(const Ref<MapEventFootMarkEffectController>& controller, std::int32_t effectId,
                                std::int32_t soundId) = 0;
    /// The same, with the foot's forward and right offsets.
    virtual void PlayFootEffect(const Ref<MapEventFootMarkEffectController>& controller, float forward, float right,
                                std::int32_t effectId, std::int32_t soundId) = 0;
    /// Fills `data` with the cell's effect of that index; false, with `emptyData`, when there is none.
    virtual bool GetFootMarkEffect(std::int32_t gridIndex, std::int32_t index,
                                   GroundEffectAsset::GroundEffectData& data) = 0;
};

/// The locator's default: no effects anywhere.
class EmptySceneGroundEffectService final : public IGroundEffectService
{
public:
    void PlayFootEffect(const Ref<MapEventFootMarkEffectController>&, std::int32_t, std::int32_t) override {}
    void PlayFootEffect(const Ref<MapEventFootMarkEffectController>&, float, float, std::int32_t, std::int32_t) override
    {
    }
    bool GetFootMarkEffect(std::int32_t gridIndex, std::int32_t index,
                           GroundEffectAsset::GroundEffectData& data) override;
};

/// Answers from a map's ground-effect asset, which it keeps; without one every cell has no ground type. It plays
/// nothing.
class RuntimeSceneGroundEffectService final : public IGroundEffectService
{
public:
    explicit RuntimeSceneGroundEffectService(Ref<SceneGroundEffectAsset> asset);

    void PlayFootEffect(const Ref<MapEventFootMarkEffectController>& controller, std::int32_t effectId,
                        std::int32_t soundId) override;
    void PlayFootEffect(const Ref<MapEventFootMarkEffectController>& controller, float forward, float right,
                        std::int32_t effectId, std::int32_t soundId) override;
    bool GetFootMarkEffect(std::int32_t gridIndex, std::int32_t index,
                           GroundEffectAsset::GroundEffectData& data) override;

    /// The cell's ground type: 0 below 0, beyond the map, or without one.
    std::int32_t GetGroundTypeIndex(std::int32_t index) const;
    /// The asset of the cell's ground type; false for type 0 and for a type beyond the list.
    bool TryGetGroundEffectAssetEffect(std::int32_t gridIndex, Ref<GroundEffectAsset>& asset) const;

private:
    Ref<SceneGroundEffectAsset> m_Asset; ///< Keeps the two below alive.
    const PmrSceneDataMap* m_DataMap = nullptr;
    const std::vector<Ref<GroundEffectAsset>>* m_GroundEffects = nullptr;
};

} // namespace Palomir
