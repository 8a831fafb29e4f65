/*
 * Runs a data-binding graph through its life: the first `Start` or `Play` sorts and initialises
 * the nodes and fills the id map, and later calls find that done. Engine callbacks and play
 * requests go out as events. Lookup by id and rebinding read the id map, while `Play` and the add
 * and remove calls work on the authored list, so a node added after initialisation is reset by
 * `Play` but not found by id. Run-time keys are worked out on demand.
 */
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingBaseNode.h"
#include "GUI/Runtime/Widgets/PmrWindowBehaviour.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT_ENUM(DataSourceGroupIdMode, None, RuntimePrefix, RuntimePosfix, RuntimeRemapping);

PMR_REFLECT(PmrDataBindingGraphBehaviour, Behaviour)
{
    PMR_FIELD(currentSelectedID);
    PMR_FIELD(activateSceneObjectOnPlay);
    PMR_FIELD(m_Nodes);
    PMR_FIELD(m_DataSourceGroupId);
    PMR_FIELD(m_DataSourceIdMode);
    PMR_METHOD(OpenGraph);
    PMR_METHOD(RebindDataSource);
    PMR_METHOD(InitializeEnableStates);
}

Action<const Ref<PmrDataBindingGraphBehaviour>&>& PmrDataBindingGraphBehaviour::openGraphWindow()
{
    return Immortal<Action<const Ref<PmrDataBindingGraphBehaviour>&>, PmrDataBindingGraphBehaviour>();
}

void PmrDataBindingGraphBehaviour::setOpenGraphWindow(Action<const Ref<PmrDataBindingGraphBehaviour>&> action)
{
    openGraphWindow() = std::move(action);
}

void PmrDataBindingGraphBehaviour::OpenGraph()
{
    // The hook is copied before the call, so a handler that replaces it through
    // `setOpenGraphWindow` does not destroy the callable that is running.
    if (const Action<const Ref<PmrDataBindingGraphBehaviour>&> open = openGraphWindow())
    {
        open(Ref(this));
    }
}

void PmrDataBindingGraphBehaviour::Initialize()
{
    if (m_Initialized)
    {
        return;
    }
    // Set before any node runs, so that a node whose step calls `Play` or `Initialize` again does
    // not start a second pass inside this one.
    m_Initialized = true;

    // A null entry counts as priority 0, and equal priorities keep their authored order: 0, 5,
    // null, 5 becomes 5, 5, 0, null. The authored list itself is reordered, so `Play` resets the
    // nodes in this order too.
    std::ranges::stable_sort(m_Nodes, [](const Ref<AnimationGraphNode>& left, const Ref<AnimationGraphNode>& right) {
        return (left ? left->priority() : 0) > (right ? right->priority() : 0);
    });
    // Over a copy, since a node's steps may edit the authored list.
    const std::vector<Ref<AnimationGraphNode>> ordered = m_Nodes;
    const Ref<IAnimationGraphPlayer> self(this);
    for (const Ref<AnimationGraphNode>& node : ordered)
    {
        if (node)
        {
            node->Initialize(self);
            m_Dictionary.Add(node->id(), node);
        }
    }
    // A second pass, since only now are all the nodes in the id map. During its own `Initialize` a
    // node can find by id just those that come before it in the order.
    for (const Ref<AnimationGraphNode>& node : ordered)
    {
        if (node)
        {
            node->OnInitializeCompleted();
        }
    }
}

void PmrDataBindingGraphBehaviour::Play(std::string_view eventName)
{
    // Keeps the graph alive to the end of the call, as the nodes and event handlers may drop the
    // last other reference to it.
    const Ref self(this);
    if (activateSceneObjectOnPlay && !sceneObject()->activeSelf())
    {
        sceneObject()->SetActive(true);
    }
    Initialize();
    // Copied after `Initialize`, so the order is the sorted one, and a `Reset` that adds or
    // removes nodes does not disturb the loop.
    const std::vector<Ref<AnimationGraphNode>> ordered = m_Nodes;
    for (const Ref<AnimationGraphNode>& node : ordered)
    {
        if (node)
        {
            node->Reset();
        }
    }
    OnPlayEvent(eventName);
}

void PmrDataBindingGraphBehaviour::Play(std::string_view eventName, Action<> onComplete)
{
    m_OnCompleteCallback = std::move(onComplete);
    Play(eventName);
}

void PmrDataBindingGraphBehaviour::RebindDataSource()
{
    // Gathered as strong references first, so that no node code runs while the map is being
    // walked.
    std::vector<Ref<PmrDataBindingBaseNode>> bound;
    for (const auto& [id, node] : m_Dictionary)
    {
        if (const auto dataNode = node.As<PmrDataBindingBaseNode>())
        {
            bound.push_back(dataNode);
        }
    }
    for (const Ref<PmrDataBindingBaseNode>& node : bound)
    {
        // The old binding goes before the new one is made; in the reverse order the stop would end
        // the listening just begun.
        node->UnListenDataChangeEvent();
        node->OnStart();
    }
}

// The parts are joined with no separator: group id "7" and key "hp" give "7hp" as prefix and "hp7"
// as posfix. Remapping ignores the group id.
std::string PmrDataBindingGraphBehaviour::GetRuntimeDataId(std::string_view dataId) const
{
    switch (m_DataSourceIdMode)
    {
    case DataSourceGroupIdMode::RuntimePrefix:
        return m_DataSourceGroupId + std::string(dataId);
    case DataSourceGroupIdMode::RuntimePosfix:
        return std::string(dataId) + m_DataSourceGroupId;
    case DataSourceGroupIdMode::RuntimeRemapping:
    {
        // The map is absent until `dataSourceIdRemapping()` is first called; after that, even an
        // empty map gets past this test and fails at the lookup instead.
        if (!m_DataSourceIdRemapping)
        {
            throw KeyError("m_DataSourceIdRemapping is null");
        }
        const std::string* mapped = m_DataSourceIdRemapping->Find(dataId);
        if (mapped == nullptr)
        {
            throw KeyError("dataId " + std::string(dataId) + " Not Found");
        }
        return *mapped;
    }
    default:
        return {};
    }
}

void PmrDataBindingGraphBehaviour::InitializeEnableStates()
{
    const Ref<PmrWindowBehaviour> window = sceneObject()->GetComponentInParent<PmrWindowBehaviour>(true);
    if (!window)
    {
        return;
    }
    // The window's events keep these handlers, so a strong reference would keep the graph alive
    // with them. Once the graph is gone they do nothing.
    const Weak<PmrDataBindingGraphBehaviour> weakSelf(Ref(this));
    window->onShow += [weakSelf] {
        if (const auto graph = weakSelf.Lock())
        {
            graph->setEnabled(true);
        }
    };
    window->onHide += [weakSelf] {
        if (const auto graph = weakSelf.Lock())
        {
            graph->setEnabled(false);
        }
    };
    // The events report only later changes, so the present state is applied here. An enabled
    // window leaves the graph as it is and does not enable it.
    if (!window->enabled())
    {
        setEnabled(false);
    }
}

void PmrDataBindingGraphBehaviour::setLogicExpressionEvaluator(Ref<LogicExpressionEvaluator> evaluator)
{
    m_LogicExpressionEvaluator = std::move(evaluator);
}

HashMap<std::string, std::string>& PmrDataBindingGraphBehaviour::dataSourceIdRemapping()
{
    if (!m_DataSourceIdRemapping)
    {
        m_DataSourceIdRemapping.emplace();
    }
    return *m_DataSourceIdRemapping;
}

// A miss overwrites `node` with null. Before the first initialisation the map is empty, so every
// lookup misses.
bool PmrDataBindingGraphBehaviour::GetNodeByID(std::string_view id, Ref<AnimationGraphNode>& node) const
{
    const Ref<AnimationGraphNode>* found = m_Dictionary.Find(id);
    node = found != nullptr ? *found : nullptr;
    return found != nullptr;
}

bool PmrDataBindingGraphBehaviour::TryAddNode(const Ref<AnimationGraphNode>& node)
{
    m_Nodes.push_back(node);
    OnNodesChange();
    return true;
}

// Removes the first match only, so a node listed twice stays once. The change event is raised only
// when something was removed.
bool PmrDataBindingGraphBehaviour::TryRemoveNode(const Ref<AnimationGraphNode>& node)
{
    const auto found = std::ranges::find(m_Nodes, node);
    if (found == m_Nodes.end())
    {
        return false;
    }
    m_Nodes.erase(found);
    OnNodesChange();
    return true;
}

void PmrDataBindingGraphBehaviour::SetCurrentSelectedID(std::string id)
{
    currentSelectedID = std::move(id);
    OnNodesChange();
}

void PmrDataBindingGraphBehaviour::OnCompleteAnimationGroup(AnimationGroupNode& /*group*/)
{
    if (m_OnCompleteCallback)
    {
        // Called through a copy, since the callback may start another play that stores a new
        // callback over the one still running.
        const Action<> callback = m_OnCompleteCallback;
        callback();
    }
}

void PmrDataBindingGraphBehaviour::Start()
{
    // Returns at once when a play came first. The start event follows either way, so handlers that
    // nodes add while initialising receive it.
    Initialize();
    OnStartEvent();
}

void PmrDataBindingGraphBehaviour::OnEnable()
{
    OnEnableEvent();
}

void PmrDataBindingGraphBehaviour::OnDisable()
{
    OnDisableEvent();
}

void PmrDataBindingGraphBehaviour::OnDestroy()
{
    OnDestroyEvent();
}

} // namespace Palomir
