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

protected:
    /// True only for a node whose type is exactly one of the four source types below, so that a change takes the
    /// steps of this class; a subclass may take others.
    virtual bool hasPlainChanges() const { return false; }

    Ref<IDataEventListener<T>> NewEventListener() override
    {
        if (hasPlainChanges())
        {
            return New<PlainChangeListener>(Ref<PmrDataBindingBaseNodeOf<T>>(this));
        }
        return PmrDataBindingBaseNodeOf<T>::NewEventListener();
    }

private:
    /// The listener of a node with plain changes, which hands a change on without holding the node.
    class PlainChangeListener final : public PmrDataBindingBaseNodeOf<T>::DataEventListener
    {
    public:
        using PmrDataBindingBaseNodeOf<T>::DataEventListener::DataEventListener;

        bool Refresh(const T& value) override
        {
            PmrDataBindingBaseNodeOf<T>* node = this->m_EngineObject.Get();
            if (node == nullptr)
            {
                return false;
            }
            static_cast<PmrDataBindingEventBaseNode*>(node)->ChangeWithoutHolding(value);
            return true;
        }
    };

    /// `DataChanged` with this class's steps, for a node that nothing holds yet. Most changes reach nodes that play
    /// already and whose events have nothing to call; the steps up to the first that may call out call nothing and
    /// change nothing but the dirty flag, so the node and its graph are held only from there on, and the walk goes on
    /// from the node it stopped at.
    void ChangeWithoutHolding(const T& value)
    {
        this->m_DataDirtyFlag = true;
        const PmrDataBindingGraphBehaviour* graph = this->m_GraphPlayer.Get();
        if ((graph == nullptr || !graph->isActiveAndEnabled()) && this->m_DontTriggerDataChangeEventWhenDisable)
        {
            return;
        }
        // A resolved port tells from its nodes alone whether there is anything to walk, without its list.
        if (graph != nullptr && (dataChangePort.isResolved() || !dataChangePort.connections().empty()))
        {
            const size_t quiet = dataChangePort.QuietNodes(*graph, value);
            if (quiet < dataChangePort.ResolvedNodes(*graph).size())
            {
                const Ref<PmrDataBindingEventBaseNode> self(this);
                if (const Ref<PmrDataBindingGraphBehaviour> heldGraph = this->graphPlayer())
                {
                    dataChangePort.Perform(*heldGraph, value, quiet);
                }
                this->OnAfterDataChange(value);
                return;
            }
        }
        // The change port called nothing; what `OnAfterDataChange` walks next may.
        const int order = CompareValues(value, this->m_CachedValue);
        const PmrDataNodeOutputBase& next = order > 0 ? dataIncreasePort : dataDecreasePort;
        if (order != 0 && !next.connections().empty())
        {
            const Ref<PmrDataBindingEventBaseNode> self(this);
            PerformEvalOutputPort(next);
        }
    }
};

class PmrDataBindingIntNode : public PmrDataBindingEventBaseNode<int>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;

protected:
    bool hasPlainChanges() const override;
};

class PmrDataBindingLongNode : public PmrDataBindingEventBaseNode<std::int64_t>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;

protected:
    bool hasPlainChanges() const override;
};

class PmrDataBindingFloatNode : public PmrDataBindingEventBaseNode<float>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;

protected:
    bool hasPlainChanges() const override;
};

class PmrDataBindingStringNode : public PmrDataBindingEventBaseNode<std::string>
{
    PMR_DESCRIBED;

public:
    const std::vector<std::string>* DisplayDataIdTreeView() const override;

protected:
    bool hasPlainChanges() const override;
};

} // namespace Palomir
