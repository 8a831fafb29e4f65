#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Singletons/SingletonAsset.h"
#include "EffectSystem/Runtime/Manager/IEffectInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace Palomir::EffectSystem
{

/// The framework's effect configuration row, with an integer id. Every level of detail loads the one asset path.
class PmrEffectConfig : public IEffectInfo
{
    PMR_DESCRIBED;

public:
    std::int32_t GetID() const { return m_Id; }
    /// The id, "@" and the asset path, made on the first request.
    std::string GetGUID() override;
    const std::string& GetAssetPath() const override { return m_AssetPath; }
    const std::string& GetAssetPathLOD(int LODLevel) const override { return m_AssetPath; }
    /// The empty text.
    const std::string& GetGroupName() const override;
    LODFlagMask LODFlag() const override { return m_LodFlag; }
    std::int32_t lifetime() const override { return m_Lifetime; }
    float fadeoutDelay() const override { return m_FadeoutDelay; }

private:
    std::int32_t m_Id = 0;
    std::int32_t m_Lifetime = 0; ///< Milliseconds.
    LODFlagMask m_LodFlag = LODFlagMask::All;
    std::string m_AssetPath;
    float m_FadeoutDelay = 0.0f; ///< Seconds.
    std::string m_GUID;
};

/// The preloaded settings asset that holds the authored effect rows and answers look-ups by id. Its look-up table is
/// built on the first look-up; rows added to the list later are not seen. Ids are expected to be unique: of repeated
/// ids the first row wins.
class PmrEffectConfigAsset : public SingletonPreloadAsset<PmrEffectConfigAsset>
{
    PMR_DESCRIBED;

public:
    bool TryGetConfig(int id, Ref<PmrEffectConfig>& config);
    const std::vector<Ref<PmrEffectConfig>>& config() const { return m_Config; }

protected:
    void DOPreload() override {}
    void DOIntializeAfterPreload() override {}

private:
    std::vector<Ref<PmrEffectConfig>> m_Config;
    std::optional<HashMap<int, Ref<PmrEffectConfig>>> m_EffectConfig;
};

/// Three short pool-name texts for the game.
class EffectConfig
{
public:
    static constexpr std::string_view poolName = "GE";
    static constexpr std::string_view poolAlarmName = "AR";
    static constexpr std::string_view gameObjName = "GE";
};

} // namespace Palomir::EffectSystem
