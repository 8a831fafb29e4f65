/*
 * Registers the buff display rows and their asset with reflection, and finds the engine object a
 * row points to. A row holds just an index; buffDisplayData() gives the rows a weak link back to
 * their asset, and GetEngineObject() follows that link into the asset's reference list. A row
 * whose link has not been set yields the empty reference.
 */
#include "EffectSystem/Runtime/Manager/PmrBuffDisplayStateActionDataSource.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(PmrBuffPlayEffect)
{
    PMR_FIELD(effectId);
    PMR_FIELD(intData);
    PMR_FIELD(delay);
    PMR_FIELD(nodeName);
}

PMR_REFLECT(PmrBuffLinkEffect, Object)
{
    PMR_FIELD(effectId);
    PMR_FIELD(intData);
    PMR_FIELD(delay);
    PMR_FIELD(linkType1);
    PMR_FIELD(linkType2);
    PMR_FIELD(nodeName);
}

PMR_REFLECT(PmrBuffPlayIcon)
{
    PMR_FIELD(iconName);
    PMR_FIELD(intData);
    PMR_FIELD(delay);
    PMR_FIELD(nodeName);
}

PMR_REFLECT(PmrBuffChangeMaterial)
{
    PMR_FIELD(shaderName);
    PMR_FIELD(materialReferenceName);
    PMR_FIELD(nodeName);
}

PMR_REFLECT(PmrBuffDisplayData, Object)
{
    PMR_FIELD(dataType);
    PMR_FIELD(engineObjectIndex);
    PMR_FIELD(nodeName);
}

PMR_REFLECT(PmrBuffDisplayJsonData, PmrBuffDisplayData)
{
    PMR_FIELD(intData);
    PMR_FIELD(stringData);
    PMR_FIELD(jsonConfig);
}

PMR_REFLECT(PmrBuffDisplayStateActionDataSource, Asset)
{
    PMR_FIELD(m_Initailized);
    PMR_FIELD(m_PlayStartEffect);
    PMR_FIELD(m_PlayEffect);
    PMR_FIELD(m_LinkEffect);
    PMR_FIELD(m_PlayStartIcon);
    PMR_FIELD(m_PlayIcon);
    PMR_FIELD(m_ChangeMaterial);
    PMR_FIELD(m_BuffDisplayData);
    PMR_FIELD(m_EngineObjectReference);
}

bool PmrBuffDisplayData::GetEngineObject(PmrEngineObjectReference& o) const
{
    // Locked once, so the bounds check and the read below use the same asset.
    const Ref<PmrBuffDisplayStateActionDataSource> owner = source.Lock();
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // three references, 0 to 2 pass and 3 fails.
    if (engineObjectIndex != -1 && owner && engineObjectIndex >= 0 &&
        static_cast<std::size_t>(engineObjectIndex) < owner->engineObjectReference().size())
    {
        o = owner->engineObjectReference()[static_cast<std::size_t>(engineObjectIndex)];
        return true;
    }
    o = PmrEngineObjectReference::k_Empty();
    return false;
}

const std::vector<Ref<PmrBuffDisplayJsonData>>& PmrBuffDisplayStateActionDataSource::buffDisplayData()
{
    // While the flag is false the links are set again on each call, which also covers rows given
    // later through setBuffDisplayData().
    if (!m_Initailized)
    {
        for (const Ref<PmrBuffDisplayJsonData>& row : m_BuffDisplayData)
        {
            // Null rows get no link but stay in the returned list, so callers have to expect them.
            if (row)
            {
                row->source = this;
            }
        }
    }
    return m_BuffDisplayData;
}

void PmrBuffDisplayStateActionDataSource::Clear()
{
    m_EngineObjectReference.clear();
    m_BuffDisplayData.clear();
    m_PlayStartEffect.clear();
    m_PlayEffect.clear();
    m_PlayStartIcon.clear();
    m_PlayIcon.clear();
    m_LinkEffect.clear();
}

} // namespace Palomir::EffectSystem
