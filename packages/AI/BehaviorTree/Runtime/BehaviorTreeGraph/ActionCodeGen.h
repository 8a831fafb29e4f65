#pragma once

#include <string>

namespace Palomir::AI::BehaviorTree
{

// Attributes for an editor's generator of field readers and creator tables. The client reads none of them.

/// On a node class: `PMR_ATTRIBUTE(ActionCodeGen{...})`.
struct ActionCodeGen
{
    std::string codeGenPath;        ///< Where the generated code goes.
    std::string createrClassName;   ///< The creator class that is to know this node class.
    bool generateCreatorID = false; ///< Whether that class gets a constant for the type id.
};

/// On a node's field, its place in the stored order: `PMR_FIELD(speed).With(ActionCodeGenFieldOrder{2})`.
struct ActionCodeGenFieldOrder
{
    int order = 0;
};

/// On a node class that the generator is to leave out.
struct DontCodeGenAttribute
{
};

} // namespace Palomir::AI::BehaviorTree
