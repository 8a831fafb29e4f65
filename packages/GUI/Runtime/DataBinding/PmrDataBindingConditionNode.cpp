/*
 * Describes the four typed condition nodes to reflection and gives each its quiet test.
 */
#include "GUI/Runtime/DataBinding/PmrDataBindingConditionNode.h"

namespace Palomir
{

PMR_REFLECT(PmrDataBindingIntConditionNode, PmrDataBindingConditionNode<int>)
{
}

PMR_REFLECT(PmrDataBindingLongConditionNode, PmrDataBindingConditionNode<std::int64_t>)
{
}

PMR_REFLECT(PmrDataBindingFloatConditionNode, PmrDataBindingConditionNode<float>)
{
}

PMR_REFLECT(PmrDataBindingStringConditionNode, PmrDataBindingConditionNode<std::string>)
{
}

auto PmrDataBindingIntConditionNode::quietTest() const -> QuietTest
{
    // Passing *this fixes the exact type to this class. An object of a further subclass has
    // another typeid and gets null, unless that subclass overrides the method.
    return QuietTestFor(*this);
}

auto PmrDataBindingLongConditionNode::quietTest() const -> QuietTest
{
    return QuietTestFor(*this);
}

auto PmrDataBindingFloatConditionNode::quietTest() const -> QuietTest
{
    return QuietTestFor(*this);
}

auto PmrDataBindingStringConditionNode::quietTest() const -> QuietTest
{
    return QuietTestFor(*this);
}

} // namespace Palomir
