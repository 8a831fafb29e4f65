/*
 * Composes an object's name on first request and caches it; an empty string marks it as not yet
 * made.
 */
#include "Core/Runtime/Objects/PmrObject.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"

namespace Palomir
{

PMR_REFLECT(IPmrObject)
{
}

PMR_REFLECT(PmrObject, Object, IPmrObject)
{
}

// Raised before it is read, so 0 comes up only if the counter wraps.
std::uint32_t PmrObject::s_ObjectID = 0;

const std::string& PmrObject::objectName() const
{
    if (m_ObjectName.empty())
    {
        m_ObjectName = Format("{0}_{1}", GetType().fullName(), m_ObjectId);
    }
    return m_ObjectName;
}

void PmrObject::GetSummary(std::string& builder, std::string_view tab) const
{
    builder += tab;
    AppendLine(builder, objectName());
}

} // namespace Palomir
