#pragma once

#include "GUI/Runtime/DataBinding/PmrDataBindingBaseNode.h"
#include "GUI/Runtime/DataBinding/PmrDataNodePorts.h"

namespace Palomir
{

/// A source node: it pushes the value of its key out of its ports, on initialisation and on every delivered change,
/// and after a change tells whether the value rose above or fell below the baseline.
template <class T>
class PmrDataBindingEventBaseNode : public PmrDataBindingBaseNodeOf<T>, public IDataValueSourceNode<T>
{
public:
    // The ports that a change walks come first, nearest the node's other hot fields; the description lists the ports
    // in their authored order.
    PmrDataNodePortOutputOf<T> dataChangePort{"dataChangePort"};
    PmrDataNodePortOutput dataIncreasePort{"dataIncreasePort"};
    PmrDataNodePortOutput dataDecreasePort{"dataDecreasePort"};
    PmrDataNodePortOutputOf<T> dataInitializePort{"dataInitializePort"};

    std::string title() const override { return std::string("DataBind<") + ReadableTypeName<T>() + ">"; }
    /// Where the node-graph editor lists it.
    std::string menuPath() const { return "数据绑定(DataBinding)/" + title(); }
    const AnimationGraphPort* GetMainOutput() const override { return &dataChangePort; }

    /// Marks the node dirty, then passes the change on while the graph is live, or always when the node is told to.
    void DataChanged(const T& value) override
    {
        this->m_DataDirtyFlag = true;
        const PmrDataBindingGraphBehaviour* graph = this->m_GraphPlayer.Get();
        if ((graph != nullptr && graph->isActiveAndEnabled()) || !this->m_DontTriggerDataChangeEventWhenDisable)
        {
            OnDataValueChanged(value);
        }
    }

    virtual void OnDataValueChanged(const T& value)
    {
        PerformEvalOutputPort(dataChangePort, value);
        this->OnAfterDataChange(value);
    }

    /// Makes the value the baseline and pushes it out of the initialise port.
    void InitializeData(const T& value) override
    {
        this->m_CachedValue = value;
        PerformEvalOutputPort(dataInitializePort, value);
    }

    // Both forms are inline, as is the walk: each is a template of this library, and a call to one goes through its
    // symbol table, which costs as much again as the call on the path that a change takes to every listener.
    [[gnu::always_inline]] void PerformEvalOutputPort(const PmrDataNodePortOutputOf<T>& port, const T& value)
    {
        if (port.connections().empty())
        {
            return;
        }
        if (const Ref<PmrDataBindingGraphBehaviour> graph = this->graphPlayer())
        {
            port.Perform(*graph, value);
        }
    }

    [[gnu::always_inline]] void PerformEvalOutputPort(const PmrDataNodeOutputBase& port)
    {
        if (port.connections().empty())
        {
            return;
        }
        if (const Ref<PmrDataBindingGraphBehaviour> graph = this->graphPlayer())
        {
            port.Perform(*graph);
        }
    }

    void OnDataValueIncreased() override { PerformEvalOutputPort(dataIncreasePort); }
    void OnDataValueDecreased() override { PerformEvalOutputPort(dataDecreasePort); }

    PMR_REFLECT_TEMPLATE(PmrDataBindingEventBaseNode, PmrDataBindingBaseNodeOf<T>, IDataValueSourceNode<T>)
    {
        PMR_FIELD(dataInitializePort);
        PMR_FIELD(dataChangePort);
        PMR_FIELD(dataIncreasePort);
        PMR_FIELD(dataDecreasePort);
    }
};

class PmrDataBindingIntNode : public PmrDataBindingEventBaseNode<int>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;
};

class PmrDataBindingLongNode : public PmrDataBindingEventBaseNode<std::int64_t>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;
};

class PmrDataBindingFloatNode : public PmrDataBindingEventBaseNode<float>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;
};

class PmrDataBindingStringNode : public PmrDataBindingEventBaseNode<std::string>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;
};

} // namespace Palomir
