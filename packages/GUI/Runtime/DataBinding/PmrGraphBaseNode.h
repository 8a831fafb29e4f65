#pragma once

#include "Base/Reflection/Reflect.h"
#include "UIAnimation/AnimationGraphNode.h"

#include <cstdint>
#include <string>

namespace Palomir
{

class PmrDataBindingGraphBehaviour;

/// The base of the nodes that a data-binding graph plays. `m_GraphPlayer` is the graph component that initialised the
/// node, or empty when another kind of player did.
class PmrGraphBaseNode : public AnimationGraphNode
{
    PMR_DESCRIBED;

public:
    /// The node's type name.
    std::string TypeName() const;
    std::string title() const override { return TypeName(); }

    Ref<PmrDataBindingGraphBehaviour> graphPlayer() const { return m_GraphPlayer.Lock(); }

protected:
    void OnInitialize(IAnimationGraphPlayer& player) override;

    Weak<PmrDataBindingGraphBehaviour> m_GraphPlayer;
};

/// Marks the nodes that deal in bound values.
class IDataValueNode : public virtual Object
{
};

/// Marks the nodes that push values of type `T` out of their ports.
template <class T>
class IDataValueSourceNode : public virtual IDataValueNode
{
    PMR_REFLECT_TEMPLATE(IDataValueSourceNode, IDataValueNode) {}
};

/// A node that takes values of type `T` from the ports it is connected to.
template <class T>
class IDataValueTargetNode : public virtual IDataValueNode
{
public:
    virtual void SetValue(const T& value) = 0;

    /// A test that a port's walk may run in place of entering this node and handing it a value: true only when that
    /// would change nothing and call nothing, which the test itself does neither. It reads the node's present state, so
    /// it stays right whatever changes the node; it must not be offered by a type that a subclass could change.
    using QuietTest = bool (*)(const IDataValueTargetNode& node, const T& value);
    /// Null, as here, when the node's type offers no such test.
    virtual QuietTest quietTest() const { return nullptr; }

    PMR_REFLECT_TEMPLATE(IDataValueTargetNode, IDataValueNode) {}
};

/// "int", "long", "float" or "string": the names that node titles use for the bound value types.
template <class T>
constexpr const char* ReadableTypeName()
{
    if constexpr (std::is_same_v<T, int>)
    {
        return "int";
    }
    else if constexpr (std::is_same_v<T, std::int64_t>)
    {
        return "long";
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        return "float";
    }
    else
    {
        return "string";
    }
}

} // namespace Palomir
