/*
 * Replaces a foot effect's ids by looking them up in two hash maps, which are built from the
 * listed tables when first needed and then kept. The order of the two look-ups matters, as the
 * sound is chosen by the effect id that the first one leaves behind.
 */
#include "SceneSystem/Runtime/MapEvent/GroundEffectTranslatorAsset.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

namespace Palomir
{

PMR_REFLECT(GroundEffectTranslatorAsset::GroundEffectData)
{
    PMR_FIELD(sourceID);
    PMR_FIELD(targetID);
}

PMR_REFLECT(GroundEffectTranslatorAsset, SettingsAsset)
{
    PMR_FIELD(m_Desc);
    PMR_FIELD(m_EffectID);
    PMR_FIELD(m_SoundID);
    PMR_FIELD(m_SupportFallbackEffectID);
    PMR_FIELD(m_FallbackEffectID);
    PMR_FIELD(m_SupportFallbackSoundID);
    PMR_FIELD(m_FallbackSoundID);
}

const Ref<EmptyGroundEffectTranslator>& EmptyGroundEffectTranslator::empty()
{
    struct Shared
    {
        Ref<EmptyGroundEffectTranslator> instance = New<EmptyGroundEffectTranslator>();
    };
    return Immortal<Shared, EmptyGroundEffectTranslator>().instance;
}

GroundEffectTranslatorAsset::IdMap GroundEffectTranslatorAsset::BuildMap(const std::vector<GroundEffectData>& table)
{
    IdMap map;
    for (const GroundEffectData& entry : table)
    {
        // emplace keeps the first entry and reports false for a repeated key, which is how a
        // duplicate is noticed.
        if (!map.emplace(entry.sourceID, entry.targetID).second)
        {
            throw DuplicateKeyError(Format("The source id {0} is listed twice.", entry.sourceID));
        }
    }
    return map;
}

void GroundEffectTranslatorAsset::Init()
{
    if (m_EffectMap && m_SoundMap)
    {
        return;
    }
    // Both maps are built in locals first: a duplicate in either table throws before a member
    // changes, and the next call tries again.
    IdMap effects = BuildMap(m_EffectID);
    IdMap sounds = BuildMap(m_SoundID);
    m_EffectMap = std::move(effects);
    m_SoundMap = std::move(sounds);
}

void GroundEffectTranslatorAsset::ClearMaps()
{
    m_EffectMap.reset();
    m_SoundMap.reset();
}

void GroundEffectTranslatorAsset::Translate(std::int32_t& effectId, std::int32_t& soundId)
{
    Init();
    if (const auto effect = m_EffectMap->find(effectId); effect != m_EffectMap->end())
    {
        effectId = effect->second;
    }
    else if (m_SupportFallbackEffectID)
    {
        effectId = m_FallbackEffectID;
    }

    // effectId is already remapped here. With 5 → 9 in the effect table and 9 → 20 in the sound
    // table, the ids (5, 1) become (9, 20). With neither an entry nor a fallback, soundId stays as
    // passed.
    if (const auto sound = m_SoundMap->find(effectId); sound != m_SoundMap->end())
    {
        soundId = sound->second;
    }
    else if (m_SupportFallbackSoundID)
    {
        soundId = m_FallbackSoundID;
    }
}

} // namespace Palomir
