#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"
#include "Engine/Scenes/Behaviour.h"
#include "UIAnimation/AnimationGraphNode.h"

#include <optional>

namespace Palomir
{

/// How a graph derives the keys that its nodes bind to at run time from their authored keys.
enum class DataSourceGroupIdMode : std::int32_t
{
    None = 0,             ///< No run-time key.
    RuntimePrefix = 1,    ///< The group id, then the key.
    RuntimePosfix = 2,    ///< The key, then the group id.
    RuntimeRemapping = 3, ///< What the remapping holds under the key.
};

/// Owns one data-binding graph on a scene object and plays it: it initialises the nodes once (at start or at the first
/// play), finds them by id, relays its own lifecycle to them, derives their run-time keys and raises the play events
/// that animation groups wait for. The id map is built once; adding and removing nodes later edits only the authored
/// list. Main thread only; errors of the nodes' lifecycle handlers reach the caller.
class PmrDataBindingGraphBehaviour : public Behaviour, public IAnimationGraphPlayer
{
    PMR_DESCRIBED;

public:
    /// A hook of the authoring tools, which `OpenGraph` invokes.
    static Action<const Ref<PmrDataBindingGraphBehaviour>&>& openGraphWindow();
    static void setOpenGraphWindow(Action<const Ref<PmrDataBindingGraphBehaviour>&> action);
    void OpenGraph();

    Event<std::string_view> OnPlayEvent;
    /// For the game code; the graph never raises it.
    Event<std::string_view, const Ref<LogicExpressionEvaluator>&> OnLogicExpressionEvaluateEvent;
    /// Raised when a node is added or removed, or the selection changes.
    Event<> OnNodesChange;
    Event<> OnStartEvent;
    Event<> OnEnableEvent;
    Event<> OnDisableEvent;
    Event<> OnDestroyEvent;

    bool activateSceneObjectOnPlay = true;

    std::vector<Ref<AnimationGraphNode>>& nodes() { return m_Nodes; }
    bool Initialized() const { return m_Initialized; }

    /// Once: orders the nodes by descending priority (a stable sort), initialises each with this graph and maps it by
    /// id, then runs each one's completion step. A second node of an id already mapped raises the duplicate-key error.
    void Initialize();
    /// Activates the object when asked to, initialises, resets every node and raises `OnPlayEvent`.
    void Play(std::string_view eventName) override;
    /// The same, with a callback that every later completion of an animation group invokes. It is stored before the
    /// event is raised, so that a group that completes at once calls this play's callback.
    void Play(std::string_view eventName, Action<> onComplete);
    /// Takes every data-binding node of the id map through stopping to listen and starting again, so that a changed
    /// remapping, group id or data source takes effect. Nothing before the first initialisation.
    void RebindDataSource();
    /// The key that a node with the authored key binds to; empty when the mode derives none. In the remapping mode a
    /// missing map or entry raises `KeyError`.
    std::string GetRuntimeDataId(std::string_view dataId) const;
    /// Follows the nearest window on the object or above: enabled when it shows, disabled when it hides, and disabled
    /// now when the window component is.
    void InitializeEnableStates();

    const Ref<LogicExpressionEvaluator>& logicExpressionEvaluator() const { return m_LogicExpressionEvaluator; }
    void setLogicExpressionEvaluator(Ref<LogicExpressionEvaluator> evaluator);
    const std::string& dataSourceGroupId() const { return m_DataSourceGroupId; }
    /// Made on first access.
    HashMap<std::string, std::string>& dataSourceIdRemapping();

    // The player contract.
    const std::string& playerName() const override { return name(); }
    Ref<SceneObject> playerSceneObject() const override { return sceneObject(); }
    bool isPlayerActiveAndEnabled() const override { return isActiveAndEnabled(); }
    const std::vector<Ref<AnimationGraphNode>>& GetNodes() override { return m_Nodes; }
    bool GetNodeByID(std::string_view id, Ref<AnimationGraphNode>& node) const override;
    bool TryAddNode(const Ref<AnimationGraphNode>& node) override;
    bool TryRemoveNode(const Ref<AnimationGraphNode>& node) override;
    const std::string& CurrentSelectedID() const override { return currentSelectedID; }
    void SetCurrentSelectedID(std::string id) override;
    RoutineHandle StartPlayerRoutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void StopPlayerRoutine(const RoutineHandle& routine) override { StopRoutine(routine); }
    Event<std::string_view>& playEvent() override { return OnPlayEvent; }
    /// Invokes the stored callback of the last two-argument play, which stays stored.
    void OnCompleteAnimationGroup(AnimationGroupNode& group) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string currentSelectedID;
    std::vector<Ref<AnimationGraphNode>> m_Nodes;
    bool m_Initialized = false;
    OrderedMap<std::string, Ref<AnimationGraphNode>> m_Dictionary;
    Action<> m_OnCompleteCallback;
    Ref<LogicExpressionEvaluator> m_LogicExpressionEvaluator;
    std::string m_DataSourceGroupId;
    DataSourceGroupIdMode m_DataSourceIdMode = DataSourceGroupIdMode::None;
    std::optional<HashMap<std::string, std::string>> m_DataSourceIdRemapping;
};

} // namespace Palomir
