/*
 * Registers the test nodes for reflection, so that graph templates can name them as types, and
 * holds the trace that the recorders share.
 */
#include "GUI/Tests/DataBinding/GraphStage.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir::DataBindingTests
{

PMR_REFLECT(EnterRecorder, PmrGraphBaseNode)
{
    PMR_FIELD(enterPort);
}

PMR_REFLECT(GeneralIntNode, PmrDataBindingIntNode)
{
}

PMR_REFLECT(GeneralIntConditionNode, PmrDataBindingIntConditionNode)
{
}

// Nothing here clears the trace.
std::vector<std::string>& EnterRecorder::Trace()
{
    return Immortal<std::vector<std::string>, EnterRecorder>();
}

} // namespace Palomir::DataBindingTests
