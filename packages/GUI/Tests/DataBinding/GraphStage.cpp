#include "GUI/Tests/DataBinding/GraphStage.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir::DataBindingTests
{

PMR_REFLECT(EnterRecorder, PmrGraphBaseNode)
{
    PMR_FIELD(enterPort);
}

std::vector<std::string>& EnterRecorder::Trace()
{
    return Immortal<std::vector<std::string>, EnterRecorder>();
}

} // namespace Palomir::DataBindingTests
