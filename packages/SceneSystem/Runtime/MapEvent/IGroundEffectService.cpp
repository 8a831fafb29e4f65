/*
 * Finds the foot effect of a grid cell in three steps: the cell's byte gives a ground type, the
 * type picks an asset from the map's list, and the index picks one of that asset's effects. A miss
 * at any step ends in the empty effect and false, so callers get a defined value either way.
 */
#include "SceneSystem/Runtime/MapEvent/IGroundEffectService.h"

#include "Core/Runtime/Logging/PmrDebug.h"

namespace Palomir
{

bool EmptySceneGroundEffectService::GetFootMarkEffect(std::int32_t, std::int32_t,
                                                      GroundEffectAsset::GroundEffectData& data)
{
    data = GroundEffectAsset::GroundEffectData::emptyData;
    return false;
}

RuntimeSceneGroundEffectService::RuntimeSceneGroundEffectService(Ref<SceneGroundEffectAsset> asset)
    : m_Asset(std::move(asset))
{
    // Both pointers lead into the asset, so they may be used only while m_Asset holds it. Without
    // an asset they stay null and the look-ups find nothing.
    if (m_Asset)
    {
        m_DataMap = &m_Asset->dataMap;
        m_GroundEffects = &m_Asset->groundEffects;
    }
}

void RuntimeSceneGroundEffectService::PlayFootEffect(const Ref<MapEventFootMarkEffectController>&, std::int32_t,
                                                     std::int32_t)
{
    PmrDebug::TODO("RuntimeSceneGroundEffectService.PlayFootEffect");
}

void RuntimeSceneGroundEffectService::PlayFootEffect(const Ref<MapEventFootMarkEffectController>&, float, float,
                                                     std::int32_t, std::int32_t)
{
    PmrDebug::TODO("RuntimeSceneGroundEffectService.PlayFootEffect");
}

std::int32_t RuntimeSceneGroundEffectService::GetGroundTypeIndex(std::int32_t index) const
{
    // The asset may have been destroyed since; its map then reads as empty.
    if (index < 0 || m_DataMap == nullptr || !m_Asset || index >= m_DataMap->Length())
    {
        return 0;
    }
    return m_DataMap->data[static_cast<std::size_t>(index)];
}

bool RuntimeSceneGroundEffectService::TryGetGroundEffectAssetEffect(std::int32_t gridIndex,
                                                                    Ref<GroundEffectAsset>& asset) const
{
    // Cleared first, so that a false answer never leaves the caller's earlier asset in place.
    asset = nullptr;
    const std::int32_t type = GetGroundTypeIndex(gridIndex);
    // Types count from 1, so a type equal to the list's size is still inside: with three assets,
    // types 1 to 3 pass and 4 is refused.
    if (type == 0 || m_GroundEffects == nullptr || type > static_cast<std::int32_t>(m_GroundEffects->size()))
    {
        return false;
    }
    asset = (*m_GroundEffects)[static_cast<std::size_t>(type - 1)];
    return true;
}

bool RuntimeSceneGroundEffectService::GetFootMarkEffect(std::int32_t gridIndex, std::int32_t index,
                                                        GroundEffectAsset::GroundEffectData& data)
{
    Ref<GroundEffectAsset> asset;
    // The look-up also answers true for a list entry that is null, hence the second test of the
    // asset before its effects are read.
    if (TryGetGroundEffectAssetEffect(gridIndex, asset) && asset && index >= 0 &&
        index < static_cast<std::int32_t>(asset->effectData.size()))
    {
        data = asset->effectData[static_cast<std::size_t>(index)];
        return true;
    }
    data = GroundEffectAsset::GroundEffectData::emptyData;
    return false;
}

} // namespace Palomir
