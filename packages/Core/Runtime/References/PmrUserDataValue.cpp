#include "Core/Runtime/References/PmrUserDataValue.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrUserDataValue)
{
    PMR_FIELD(m_DataId);
}

PMR_REFLECT(PmrIntUserDataValue, PmrUserDataValue)
{
    PMR_FIELD(m_IntValue);
}

PMR_REFLECT(PmrFloatUserDataValue, PmrUserDataValue)
{
    PMR_FIELD(m_FloatValue);
}

PMR_REFLECT(PmrStringUserDataValue, PmrUserDataValue)
{
    PMR_FIELD(m_StringValue);
}

} // namespace Palomir
