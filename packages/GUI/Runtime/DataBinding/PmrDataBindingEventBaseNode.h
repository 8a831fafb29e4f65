#pragma once

#include "GUI/Runtime/DataBinding/PmrDataBindingBaseNode.h"
#include "GUI/Runtime/DataBinding/PmrDataNodePorts.h"

#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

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
        if (auto* listener = dynamic_cast<PlainChangeListener*>(this->m_EventListener.Get()))
        {
            listener->route.SetBaseline(value);
        }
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
        if (!hasPlainChanges())
        {
            return PmrDataBindingBaseNodeOf<T>::NewEventListener();
        }
        const Ref<PlainChangeListener> listener = New<PlainChangeListener>(Ref<PmrDataBindingBaseNodeOf<T>>(this));
        listener->route.SetBaseline(this->m_CachedValue);
        return listener;
    }

private:
    /// What a change of a node with plain changes reads of the node's ports, kept beside its listener, so that a change
    /// reaches the nodes it enters without a look at the ports. It is current while no port anywhere has been edited
    /// since it was taken (`AnimationGraphPort::editCount`): the ports' own resolutions change only with their lists.
    /// A node that is destroyed meanwhile is not read: the change then walks the port, which raises where it reaches
    /// it. It also keeps a copy of a number baseline, which only `InitializeData` changes.
    struct ChangeRoute
    {
        enum class Kind : std::uint8_t
        {
            Unknown, ///< Not taken, or the change port was not resolved yet: take it again.
            None,    ///< The change port enters no node.
            One,     ///< It enters `node` alone, held weakly as the port holds it.
            Many,    ///< It enters more: the port is walked.
        };

        static constexpr bool k_KeepsBaseline = std::is_arithmetic_v<T>;

        void SetBaseline(const T& value)
        {
            if constexpr (k_KeepsBaseline)
            {
                baseline = value;
            }
        }

        std::uint64_t edits = 0;
        Kind kind = Kind::Unknown;
        bool increaseIsEmpty = false;
        bool decreaseIsEmpty = false;
        PmrDataNodeOutputBase::Resolved node;
        [[no_unique_address]] std::conditional_t<k_KeepsBaseline, T, std::monostate> baseline{};
    };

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
            static_cast<PmrDataBindingEventBaseNode*>(node)->ChangeWithoutHolding(value, route, this->m_EngineObject);
            return true;
        }

        ChangeRoute route;
    };

    /// Takes the route again from the ports. Resolving calls nothing and raises nothing: a connected node that is
    /// destroyed keeps its place, and the walk raises where it reaches it.
    void TakeRoute(ChangeRoute& route, const PmrDataBindingGraphBehaviour& graph) const
    {
        using Kind = typename ChangeRoute::Kind;
        route.kind = Kind::Unknown;
        route.edits = AnimationGraphPort::editCount();
        route.increaseIsEmpty = dataIncreasePort.connections().empty();
        route.decreaseIsEmpty = dataDecreasePort.connections().empty();
        if (dataChangePort.connections().empty())
        {
            route.kind = Kind::None;
            return;
        }
        const std::span<const PmrDataNodeOutputBase::Resolved> nodes = dataChangePort.ResolvedNodes(graph);
        if (!dataChangePort.isResolved())
        {
            return;
        }
        route.kind = nodes.empty() ? Kind::None : nodes.size() == 1 ? Kind::One : Kind::Many;
        route.node = nodes.empty() ? PmrDataNodeOutputBase::Resolved{} : nodes.front();
    }

    /// `DataChanged` with this class's steps, for a node that nothing holds yet. Most changes reach nodes that play
    /// already and whose events have nothing to call; the steps up to the first that may call out call nothing and
    /// change nothing but the dirty flag, so the node and its graph are held only from there on, and the walk goes on
    /// from the node it stopped at. The node is held through the listener's link, which knows its counts at once.
    void ChangeWithoutHolding(const T& value, ChangeRoute& route, const Weak<PmrDataBindingBaseNodeOf<T>>& link)
    {
        using Kind = typename ChangeRoute::Kind;
        this->m_DataDirtyFlag = true;
        const PmrDataBindingGraphBehaviour* graph = this->m_GraphPlayer.Get();
        // Without a graph no port enters a node.
        if (graph == nullptr || (!graph->isActiveAndEnabled() && this->m_DontTriggerDataChangeEventWhenDisable))
        {
            return;
        }
        if (route.kind == Kind::Unknown || route.edits != AnimationGraphPort::editCount())
        {
            TakeRoute(route, *graph);
        }
        size_t quiet = 0;
        size_t count = 0;
        switch (route.kind)
        {
        case Kind::None:
            break;
        case Kind::One:
            count = 1;
            // A destroyed node is left to the port's walk, which reaches it as the general steps do.
            if (route.node.quiet != nullptr && route.node.lives() &&
                reinterpret_cast<typename IDataValueTargetNode<T>::QuietTest>(route.node.quiet)(
                    *static_cast<const IDataValueTargetNode<T>*>(route.node.target), value))
            {
                quiet = 1;
            }
            break;
        case Kind::Unknown:
        case Kind::Many:
            if (!dataChangePort.connections().empty())
            {
                quiet = dataChangePort.QuietNodes(*graph, value);
                count = dataChangePort.ResolvedNodes(*graph).size();
            }
            break;
        }
        if (quiet < count)
        {
            const Ref<PmrDataBindingBaseNodeOf<T>> self = link.Lock();
            if (const Ref<PmrDataBindingGraphBehaviour> heldGraph = this->graphPlayer())
            {
                dataChangePort.Perform(*heldGraph, value, quiet);
            }
            this->OnAfterDataChange(value);
            return;
        }
        // The change port called nothing; what `OnAfterDataChange` walks next may.
        const T* baseline = &this->m_CachedValue;
        if constexpr (ChangeRoute::k_KeepsBaseline)
        {
            baseline = &route.baseline;
        }
        const int order = CompareValues(value, *baseline);
        if (order > 0 ? !route.increaseIsEmpty : order < 0 && !route.decreaseIsEmpty)
        {
            const Ref<PmrDataBindingBaseNodeOf<T>> self = link.Lock();
            PerformEvalOutputPort(order > 0 ? dataIncreasePort : dataDecreasePort);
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
