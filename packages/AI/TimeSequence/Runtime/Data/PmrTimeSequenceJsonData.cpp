/*
 * Puts a data object into a new PmrJsonData and converts it at once, so a second call replaces the
 * earlier payload holder.
 */
#include "AI/TimeSequence/Runtime/Data/PmrTimeSequenceJsonData.h"

#include "Base/Reflection/Reflect.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceJsonData)
{
    PMR_FIELD(m_JsonData);
}

void PmrTimeSequenceJsonData::SetData(Ref<Object> data, bool fastMode)
{
    m_JsonData = New<PmrJsonData>();
    m_JsonData->setDataObject(std::move(data));
    m_JsonData->ToJson(fastMode);
}

} // namespace Palomir
