/*
 * Describes the event nodes for reflection; the typed ones add no fields to those that their
 * shared template lists.
 */
#include "GUI/Runtime/DataBinding/PmrEngineEventBaseNode.h"

namespace Palomir
{

PMR_REFLECT(PmrEngineEventBaseNode, PmrGraphBaseNode)
{
    PMR_METHOD(TogglePlaying);
}

PMR_REFLECT(EngineEventIntNode, PmrEngineEventBaseNodeOf<int>)
{
}

PMR_REFLECT(EngineEventFloatNode, PmrEngineEventBaseNodeOf<float>)
{
}

PMR_REFLECT(EngineEventStringNode, PmrEngineEventBaseNodeOf<std::string>)
{
}

} // namespace Palomir
