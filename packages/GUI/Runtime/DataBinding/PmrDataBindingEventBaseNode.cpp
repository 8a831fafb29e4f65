/*
 * Ties each of the four concrete source nodes to its own key list in `PmrDataSourceServiceLocator`
 * and decides which objects may take the short change path. `NewEventListener` in the base asks
 * `hasPlainChanges`: on true it makes a listener that runs the base class's change steps directly,
 * on false the general one.
 */
#include "GUI/Runtime/DataBinding/PmrDataBindingEventBaseNode.h"

#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"

#include <typeinfo>

namespace Palomir
{

PMR_REFLECT(PmrDataBindingIntNode, PmrDataBindingEventBaseNode<int>)
{
}

PMR_REFLECT(PmrDataBindingLongNode, PmrDataBindingEventBaseNode<std::int64_t>)
{
}

PMR_REFLECT(PmrDataBindingFloatNode, PmrDataBindingEventBaseNode<float>)
{
}

PMR_REFLECT(PmrDataBindingStringNode, PmrDataBindingEventBaseNode<std::string>)
{
}

const std::vector<std::string>* PmrDataBindingIntNode::DisplayDataIdTreeView() const
{
    return &PmrDataSourceServiceLocator::TreeViewOfInts();
}

const std::vector<std::string>* PmrDataBindingLongNode::DisplayDataIdTreeView() const
{
    return &PmrDataSourceServiceLocator::TreeViewOfLongs();
}

const std::vector<std::string>* PmrDataBindingFloatNode::DisplayDataIdTreeView() const
{
    return &PmrDataSourceServiceLocator::TreeViewOfFloats();
}

const std::vector<std::string>* PmrDataBindingStringNode::DisplayDataIdTreeView() const
{
    return &PmrDataSourceServiceLocator::TreeViewOfStrings();
}

bool PmrDataBindingIntNode::hasPlainChanges() const
{
    // `typeid(*this)` gives the dynamic type, so an object of a subclass answers false although it
    // inherits this override. A `dynamic_cast` would accept it, and the short path would then skip
    // its own `OnDataValueChanged`.
    return typeid(*this) == typeid(PmrDataBindingIntNode);
}

bool PmrDataBindingLongNode::hasPlainChanges() const
{
    return typeid(*this) == typeid(PmrDataBindingLongNode);
}

bool PmrDataBindingFloatNode::hasPlainChanges() const
{
    return typeid(*this) == typeid(PmrDataBindingFloatNode);
}

bool PmrDataBindingStringNode::hasPlainChanges() const
{
    return typeid(*this) == typeid(PmrDataBindingStringNode);
}

} // namespace Palomir
