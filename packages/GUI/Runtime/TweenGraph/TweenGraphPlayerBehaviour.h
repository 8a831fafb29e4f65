#pragma once

#include "Core/Runtime/References/PmrNamedEngineEventBehaviour.h"
#include "Core/Runtime/UI/ITweenGraphController.h"
#include "GUI/Runtime/TweenGraph/TweenGraph.h"

namespace Palomir::UITween
{

/// What a player component does when its object is enabled or disabled.
enum class TweenGraphSceneObjectEventAction : std::int32_t
{
    None = 0,
    Rewind = 1,
    Play = 2,
};

/// Plays one tween graph on its own object: by default it plays when enabled and rewinds when disabled, and it drives
/// its child player components along with it. The object is also the named-event group that the graph's callback
/// nodes call. It owns its player, whose tweens it kills when destroyed.
class TweenGraphPlayerBehaviour : public PmrNamedEngineEventBehaviour
{
    PMR_DESCRIBED;

public:
    /// Made on first use.
    virtual Ref<TweenGraphPlayer> graphPlayer();
    virtual void OnGraphChange() {}

    const Ref<TweenGraph>& tweenGraph() const { return m_TweenGraph; }
    const Ref<TweenGraphContext>& tweenGraphContext() const { return m_TweenGraphContext; }

    /// Makes an empty context when there is none; a context without targets gets one for this object's transform.
    void CreateContextAndTarget();
    /// A new context with one unnamed target for this object and each object below it, inactive ones included.
    void FetchContext();

    void PlayTween();
    /// Plays this graph, then the child players from the last to the first, with the same two values.
    void PlayTween(bool autoKill, bool forceRebuild);
    void RewindTween();
    void ReplayTween();
    void ReplayTween(bool autoKill, bool rebuildTween);
    void ForceReplayTween();
    void PauseThenRewindTween();
    void CompleteThenRewindTween();
    void Warmup();

    std::vector<Ref<TweenGraphPlayerBehaviour>> childTweenGraphPlayerBehaviour;
    bool editMode = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<TweenGraph> m_TweenGraph;
    Ref<TweenGraphContext> m_TweenGraphContext;
    bool m_ForceRebuild = false;
    bool m_AutoKill = false;
    TweenGraphSceneObjectEventAction m_OnEnableEventAction = TweenGraphSceneObjectEventAction::Play;
    TweenGraphSceneObjectEventAction m_OnDisableEventAction = TweenGraphSceneObjectEventAction::Rewind;
    Ref<TweenGraphPlayer> m_TweenGraphPlayer;

private:
    /// Runs `operation` on each child player, from the last to the first. A player that is reached again while it is
    /// driving its children is among its own children: it is logged and skipped, as that would never end.
    void DriveChildren(auto operation);
    /// Whether a child walk of this player is under way; a player reached again then is skipped.
    bool IsReachedAgain();

    bool m_IsDrivingChildren = false;
};

/// One named graph of a group.
struct TweenGraphSetting
{
    std::string eventName;
    Ref<TweenGraph> graph;
};

/// Named tween graphs. Event names are unique within a group.
class TweenGraphGroup : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Whether the key is an event name of the group; the graph (none on a miss) through `graph`.
    bool TryGetGraph(std::string_view key, Ref<TweenGraph>& graph);

    std::vector<TweenGraphSetting> graphs;

private:
    /// Filled on the first look-up and never again.
    std::optional<HashMap<std::string, TweenGraphSetting>> m_GraphCache;
};

/// Switches between the named graphs of a group, keeping one player per name, so that switching back restarts what
/// was built before instead of building again.
class TweenGraphGroupPlayerBehaviour : public TweenGraphPlayerBehaviour, public ITweenGraphController
{
    PMR_DESCRIBED;

public:
    enum class GraphNotFoundHandler : std::int32_t
    {
        None = 0,           ///< A missing name is reported by the result.
        ThrowException = 1, ///< A missing name raises an error.
    };

    /// `SwitchGraph(graphName, true, true)`.
    void SwitchGraph(std::string graphName);
    bool SwitchGraph(std::string graphName, bool rewindOldGraph, bool playNewGraph) override;
    /// Shows the named graph's end state on this component's context; the current graph stays.
    void SetToEndValue(std::string_view graphName);

    const std::optional<std::string>& currentGraphName() const { return m_CurrentGraphName; }
    void setCurrentGraphName(std::string name) { m_CurrentGraphName = std::move(name); }
    /// The current player, which is not made on demand.
    Ref<TweenGraphPlayer> graphPlayer() override { return m_TweenGraphPlayer; }
    void OnGraphChange() override;
    void OnGraphGroupChange();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The player filed under the name, made and filed when missing.
    Ref<TweenGraphPlayer> PlayerOf(const std::string& name);

    Ref<TweenGraphGroup> m_TweenGraphGroup;
    std::optional<std::string> m_CurrentGraphName;
    HashMap<std::string, Ref<TweenGraphPlayer>> m_TweenGraphPlayerGroup;
    GraphNotFoundHandler m_GraphNotFoundHandler = GraphNotFoundHandler::None;
};

} // namespace Palomir::UITween
