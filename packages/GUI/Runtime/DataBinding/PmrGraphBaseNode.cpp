/*
 * Gives nodes their reflected type name and a link to the graph that initialises them; the link is
 * weak, so a node does not keep its graph alive.
 */
#include "GUI/Runtime/DataBinding/PmrGraphBaseNode.h"

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"

namespace Palomir
{

PMR_REFLECT(PmrGraphBaseNode, AnimationGraphNode)
{
}

PMR_REFLECT(IDataValueNode)
{
}

std::string PmrGraphBaseNode::TypeName() const
{
    return GetType().name();
}

void PmrGraphBaseNode::OnInitialize(IAnimationGraphPlayer& player)
{
    m_GraphPlayer = Ref<IAnimationGraphPlayer>(&player).As<PmrDataBindingGraphBehaviour>();
}

} // namespace Palomir
