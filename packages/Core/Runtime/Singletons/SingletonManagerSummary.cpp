/*
 * Builds one text from the pool statistics followed by each manager's own summary. While updating
 * is off, it returns the last text built, or an empty one if there was none.
 */
#include "Core/Runtime/Singletons/SingletonManagerSummary.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Pools/ObjectPoolStatistics.h"

namespace Palomir
{

PMR_REFLECT(SingletonManagerSummary, Behaviour)
{
    PMR_FIELD(m_UpdateSummary);
    PMR_FIELD(m_UpdateSummaryOnGUI);
}

void SingletonManagerSummary::AddSingletonManager(Ref<ISingletonSummary> manager)
{
    m_SingletonManagers.push_back(std::move(manager));
}

std::string SingletonManagerSummary::GetSummary()
{
    if (m_UpdateSummary)
    {
        m_StringBuilder.clear();
        AppendLine(m_StringBuilder, "SingletonManagerSummary:");
        ObjectPoolStatistics::GetStatistics(m_StringBuilder);
        std::erase(m_SingletonManagers, nullptr); // Components that have been destroyed.
        // Loops over a copy, so that a manager can add another during its `GetSummary`; the new
        // one first appears in the next text.
        for (const auto& manager : std::vector(m_SingletonManagers))
        {
            manager->GetSummary(m_StringBuilder);
        }
    }
    return m_StringBuilder;
}

} // namespace Palomir
