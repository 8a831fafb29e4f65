#pragma once

#include "Core/Runtime/Singletons/Singleton.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"

#include <string>
#include <vector>

namespace Palomir
{

/// Gathers the pool statistics and the summaries of the managers added to it into one text, for inspection.
class SingletonManagerSummary : public SingletonBehaviour<SingletonManagerSummary>
{
    PMR_DESCRIBED;

public:
    void AddSingletonManager(Ref<ISingletonSummary> manager);

    /// Builds the text anew, unless `m_UpdateSummary` is off, which freezes it.
    std::string GetSummary();

private:
    std::vector<Ref<ISingletonSummary>> m_SingletonManagers;
    std::string m_StringBuilder;
    bool m_UpdateSummary = true;
    bool m_UpdateSummaryOnGUI = false; ///< Asks an inspector to refresh the text whenever it draws.
};

} // namespace Palomir
