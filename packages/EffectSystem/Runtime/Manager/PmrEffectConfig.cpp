/*
 * Describes the effect rows to reflection and finds them by id through a table filled from the
 * authored list.
 */
#include "EffectSystem/Runtime/Manager/PmrEffectConfig.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(PmrEffectConfig, Object)
{
    PMR_FIELD(m_Id);
    PMR_FIELD(m_Lifetime);
    PMR_FIELD(m_LodFlag);
    PMR_FIELD(m_AssetPath);
    PMR_FIELD(m_FadeoutDelay);
    PMR_FIELD(m_GUID);
}

PMR_REFLECT(PmrEffectConfigAsset, SettingsAsset)
{
    PMR_FIELD(m_Config);
}

const std::string& PmrEffectConfig::GetGroupName() const
{
    static const std::string none;
    return none;
}

std::string PmrEffectConfig::GetGUID()
{
    // The field is reflected, so a GUID that was loaded with the row is kept. Otherwise id 7 with
    // path "fx/a" gives "7@fx/a".
    if (m_GUID.empty())
    {
        m_GUID = Format("{0}@{1}", m_Id, m_AssetPath);
    }
    return m_GUID;
}

bool PmrEffectConfigAsset::TryGetConfig(int id, Ref<PmrEffectConfig>& config)
{
    if (!m_EffectConfig)
    {
        m_EffectConfig.emplace();
        for (const Ref<PmrEffectConfig>& row : m_Config)
        {
            if (row)
            {
                m_EffectConfig->try_emplace(row->GetID(), row);
            }
        }
    }
    const Ref<PmrEffectConfig>* found = m_EffectConfig->Find(id);
    // A miss also nulls the caller's reference, so no row from an earlier look-up stays in it.
    config = found != nullptr ? *found : nullptr;
    return found != nullptr;
}

} // namespace Palomir::EffectSystem
