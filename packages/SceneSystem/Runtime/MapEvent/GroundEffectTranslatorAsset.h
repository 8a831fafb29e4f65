#pragma once

#include "Engine/Objects/Asset.h"

#include <boost/unordered/unordered_flat_map.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Palomir
{

/// Remaps a foot effect's effect and sound ids in place before it is played.
class IGroundEffectTranslator : public virtual Object
{
public:
    virtual void Translate(std::int32_t& effectId, std::int32_t& soundId) = 0;
};

/// Changes nothing.
class EmptyGroundEffectTranslator final : public IGroundEffectTranslator
{
public:
    static const Ref<EmptyGroundEffectTranslator>& empty();

    void Translate(std::int32_t&, std::int32_t&) override {}
};

/// Remaps effect ids through one table and picks sound ids by the (remapped) effect id through another, with optional
/// fallbacks. The look-up maps are built from the tables on the first `Translate` and kept, so later edits to the
/// tables count only once the maps are cleared. A source id listed twice in one table raises `DuplicateKeyError` then.
class GroundEffectTranslatorAsset : public SettingsAsset, public IGroundEffectTranslator
{
    PMR_DESCRIBED;

public:
    struct GroundEffectData
    {
        std::int32_t sourceID = 0;
        std::int32_t targetID = 0;
    };

    /// Builds the look-up maps unless both exist.
    void Init();
    /// Forgets the look-up maps, so that the next `Translate` reads the tables again.
    void ClearMaps();
    void Translate(std::int32_t& effectId, std::int32_t& soundId) override;

private:
    using IdMap = boost::unordered_flat_map<std::int32_t, std::int32_t>;

    static IdMap BuildMap(const std::vector<GroundEffectData>& table);

    std::string m_Desc;
    std::vector<GroundEffectData> m_EffectID;
    std::vector<GroundEffectData> m_SoundID; ///< Keyed by effect id.
    bool m_SupportFallbackEffectID = false;
    std::int32_t m_FallbackEffectID = 0;
    bool m_SupportFallbackSoundID = false;
    std::int32_t m_FallbackSoundID = 0;

    std::optional<IdMap> m_EffectMap;
    std::optional<IdMap> m_SoundMap;
};

} // namespace Palomir
