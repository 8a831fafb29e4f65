/*
 * Connects tween graph players to components. The plain component holds one graph, one context and
 * one player; enabling, disabling or a direct call leads to that player, and a play is passed on
 * to the child components. The group component exchanges the current graph and player for those of
 * an event name, then uses the inherited play path. Awake has to run before the first play: it
 * makes the context and, for a group, the player that graphPlayer() merely returns.
 */
#include "GUI/Runtime/TweenGraph/TweenGraphPlayerBehaviour.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Engine/Log/EngineLog.h"

#include <utility>

namespace Palomir::UITween
{

PMR_REFLECT_ENUM(TweenGraphSceneObjectEventAction, None, Rewind, Play);
PMR_REFLECT_ENUM(TweenGraphGroupPlayerBehaviour::GraphNotFoundHandler, None, ThrowException);

PMR_REFLECT(TweenGraphPlayerBehaviour, PmrNamedEngineEventBehaviour)
{
    PMR_FIELD(m_TweenGraph);
    PMR_FIELD(m_TweenGraphContext);
    PMR_FIELD(m_ForceRebuild);
    PMR_FIELD(m_AutoKill);
    PMR_FIELD(m_OnEnableEventAction);
    PMR_FIELD(m_OnDisableEventAction);
    PMR_FIELD(childTweenGraphPlayerBehaviour);
    PMR_FIELD(editMode);
}

PMR_REFLECT(TweenGraphSetting)
{
    PMR_FIELD(eventName);
    PMR_FIELD(graph);
}

PMR_REFLECT(TweenGraphGroup, SettingsAsset)
{
    PMR_FIELD(graphs);
}

PMR_REFLECT(TweenGraphGroupPlayerBehaviour, TweenGraphPlayerBehaviour, ITweenGraphController)
{
    PMR_FIELD(m_TweenGraphGroup);
    PMR_FIELD(m_GraphNotFoundHandler);
}

Ref<TweenGraphPlayer> TweenGraphPlayerBehaviour::graphPlayer()
{
    if (!m_TweenGraphPlayer)
    {
        m_TweenGraphPlayer = New<TweenGraphPlayer>();
    }
    return m_TweenGraphPlayer;
}

// Existing targets are left alone. The target added here has no name, so it is looked up by the
// name of its object.
void TweenGraphPlayerBehaviour::CreateContextAndTarget()
{
    if (!m_TweenGraphContext)
    {
        m_TweenGraphContext = New<TweenGraphContext>();
    }
    if (m_TweenGraphContext->targets().empty())
    {
        const auto target = New<TweenGraphTarget>();
        target->transform = transform();
        m_TweenGraphContext->targets().push_back(target);
    }
}

// Only the context is replaced. The player keeps its built tweens, and the new targets come into
// use with the next build.
void TweenGraphPlayerBehaviour::FetchContext()
{
    m_TweenGraphContext = New<TweenGraphContext>();
    std::vector<Ref<Transform>>& list = TempList<Ref<Transform>>::Get();
    GetComponentsInChildren<Transform>(true, list);
    for (const Ref<Transform>& each : list)
    {
        const auto target = New<TweenGraphTarget>();
        target->transform = each;
        m_TweenGraphContext->targets().push_back(target);
    }
    // The list is borrowed by reference; clearing it drops its hold on the transforms.
    list.clear();
}

// Say A lists B and B lists A. A plays and sets its flag, B plays, and B's walk reaches A again,
// which stops here before its player is started a second time.
bool TweenGraphPlayerBehaviour::IsReachedAgain()
{
    if (!m_IsDrivingChildren)
    {
        return false;
    }
    EngineLog::Error(Format("TweenGraphPlayerBehaviour => '{0}' is among its own child players; it is skipped",
                            sceneObject() ? sceneObject()->name() : std::string()));
    return true;
}

void TweenGraphPlayerBehaviour::DriveChildren(auto operation)
{
    m_IsDrivingChildren = true;
    try
    {
        // By index, with the size checked at each step: a child's play may change the list.
        for (std::size_t i = childTweenGraphPlayerBehaviour.size(); i-- > 0;)
        {
            // If the list shrinks from five to two while child 4 runs, 3 and 2 are passed over and
            // the walk goes on at 1.
            if (i >= childTweenGraphPlayerBehaviour.size())
            {
                continue;
            }
            // The local reference keeps the child alive even if its own play takes it out of the
            // list.
            if (const Ref<TweenGraphPlayerBehaviour> child = childTweenGraphPlayerBehaviour[i])
            {
                operation(*child);
            }
        }
    }
    catch (...)
    {
        // With the flag left set, later plays of this component would be refused as if it were its
        // own child.
        m_IsDrivingChildren = false;
        throw;
    }
    m_IsDrivingChildren = false;
}

void TweenGraphPlayerBehaviour::PlayTween()
{
    PlayTween(m_AutoKill, m_ForceRebuild);
}

// Without a graph the children are not played either. They receive these two values in place of
// their own settings.
void TweenGraphPlayerBehaviour::PlayTween(bool autoKill, bool forceRebuild)
{
    if (!m_TweenGraph || IsReachedAgain())
    {
        return;
    }
    graphPlayer()->Play(m_TweenGraph, m_TweenGraphContext, autoKill, forceRebuild);
    DriveChildren([&](TweenGraphPlayerBehaviour& child) { child.PlayTween(autoKill, forceRebuild); });
}

// Reaches this component's player only; the children are not rewound.
void TweenGraphPlayerBehaviour::RewindTween()
{
    if (const Ref<TweenGraphPlayer> player = graphPlayer())
    {
        player->Rewind(m_TweenGraphContext);
    }
}

// The children are sent PlayTween here, without a rewind, while the overload with arguments sends
// them ReplayTween.
void TweenGraphPlayerBehaviour::ReplayTween()
{
    RewindTween();
    PlayTween(m_AutoKill, m_ForceRebuild);
}

void TweenGraphPlayerBehaviour::ReplayTween(bool autoKill, bool rebuildTween)
{
    const Ref<TweenGraphPlayer> player = graphPlayer();
    if (!player || IsReachedAgain())
    {
        return;
    }
    // Rewinding comes first because a rebuild kills the old tweens where they stand; the new ones
    // are then built from the rewound state.
    player->Rewind(m_TweenGraphContext);
    // The graph is not tested beforehand: the player logs a missing one, and the children are
    // still driven.
    player->Play(m_TweenGraph, m_TweenGraphContext, autoKill, rebuildTween);
    DriveChildren([&](TweenGraphPlayerBehaviour& child) { child.ReplayTween(autoKill, rebuildTween); });
}

void TweenGraphPlayerBehaviour::ForceReplayTween()
{
    ReplayTween(true, true);
}

void TweenGraphPlayerBehaviour::PauseThenRewindTween()
{
    if (const Ref<TweenGraphPlayer> player = graphPlayer())
    {
        player->PauseThenRewindTween(m_TweenGraphContext);
    }
}

void TweenGraphPlayerBehaviour::CompleteThenRewindTween()
{
    if (const Ref<TweenGraphPlayer> player = graphPlayer())
    {
        player->CompleteThenRewindTween(m_TweenGraphContext);
    }
}

void TweenGraphPlayerBehaviour::Warmup()
{
    if (const Ref<TweenGraphPlayer> player = graphPlayer())
    {
        player->Warmup(m_TweenGraph, m_TweenGraphContext, m_AutoKill, m_ForceRebuild);
    }
}

void TweenGraphPlayerBehaviour::Awake()
{
    CreateContextAndTarget();
}

void TweenGraphPlayerBehaviour::OnEnable()
{
    // Only Play has an effect here; None and Rewind leave the player as it is.
    if (m_OnEnableEventAction == TweenGraphSceneObjectEventAction::Play)
    {
        PlayTween(m_AutoKill, m_ForceRebuild);
    }
}

void TweenGraphPlayerBehaviour::OnDisable()
{
    // Only Rewind has an effect here.
    if (m_OnDisableEventAction == TweenGraphSceneObjectEventAction::Rewind)
    {
        RewindTween();
    }
}

void TweenGraphPlayerBehaviour::OnDestroy()
{
    // Reads the field instead of graphPlayer(), which would make a player just to destroy it.
    if (m_TweenGraphPlayer)
    {
        m_TweenGraphPlayer->DestroyTweens();
    }
}

bool TweenGraphGroup::TryGetGraph(std::string_view key, Ref<TweenGraph>& graph)
{
    if (!m_GraphCache)
    {
        m_GraphCache.emplace();
        for (const TweenGraphSetting& setting : graphs)
        {
            // When two settings share an event name, the first is kept.
            m_GraphCache->try_emplace(setting.eventName, setting);
        }
    }
    const TweenGraphSetting* found = m_GraphCache->Find(key);
    graph = found != nullptr ? found->graph : nullptr;
    // True with a null `graph` is possible, when the setting exists but has no graph assigned.
    return found != nullptr;
}

// Indexing files an empty entry for an unknown name, which is then filled through the reference.
Ref<TweenGraphPlayer> TweenGraphGroupPlayerBehaviour::PlayerOf(const std::string& name)
{
    Ref<TweenGraphPlayer>& player = m_TweenGraphPlayerGroup[name];
    if (!player)
    {
        player = New<TweenGraphPlayer>();
    }
    return player;
}

void TweenGraphGroupPlayerBehaviour::Awake()
{
    // A graph already assigned to the component wins over the first one of the group.
    if (!m_TweenGraph && m_TweenGraphGroup && !m_TweenGraphGroup->graphs.empty())
    {
        m_TweenGraph = m_TweenGraphGroup->graphs.front().graph;
    }
    // Filed under the graph asset's name, not its event name: a switch to that event makes a player of its own.
    m_TweenGraphPlayer = New<TweenGraphPlayer>();
    m_TweenGraphPlayerGroup[m_TweenGraph ? m_TweenGraph->name() : std::string()] = m_TweenGraphPlayer;
    CreateContextAndTarget();
}

void TweenGraphGroupPlayerBehaviour::SwitchGraph(std::string graphName)
{
    SwitchGraph(std::move(graphName), true, true);
}

bool TweenGraphGroupPlayerBehaviour::SwitchGraph(std::string graphName, bool rewindOldGraph, bool playNewGraph)
{
    Ref<TweenGraph> found;
    if (!m_TweenGraphGroup || !m_TweenGraphGroup->TryGetGraph(graphName, found))
    {
        if (m_GraphNotFoundHandler == GraphNotFoundHandler::ThrowException)
        {
            throw FileNotFoundError("Unable to Find TweenGraph " + graphName);
        }
        return false;
    }
    // Has to happen before the two fields below change, since RewindTween() acts on the current
    // player.
    if (rewindOldGraph && m_TweenGraph)
    {
        RewindTween();
    }
    m_TweenGraph = found;
    // Switching from "open" to "close" and back finds the first player again. Its list is still
    // filled, so it restarts unless m_ForceRebuild is set.
    m_TweenGraphPlayer = PlayerOf(graphName);
    // The name is moved from only now, after its last use as a key.
    m_CurrentGraphName = std::move(graphName);
    if (playNewGraph)
    {
        PlayTween(m_AutoKill, m_ForceRebuild);
    }
    return true;
}

void TweenGraphGroupPlayerBehaviour::SetToEndValue(std::string_view graphName)
{
    Ref<TweenGraph> graph;
    if (!m_TweenGraphGroup || !m_TweenGraphGroup->TryGetGraph(graphName, graph) || !graph)
    {
        return;
    }
    // Nodes read the context and player from the graph, so both are set around the call. A name
    // that was never played gets a player filed here.
    graph->BeginBuildTween(m_TweenGraphContext, PlayerOf(std::string(graphName)));
    graph->SetToEndValue();
    graph->EndBuildTween();
}

void TweenGraphGroupPlayerBehaviour::OnGraphChange()
{
    // An unset name is looked up as the empty string, and a miss is treated as
    // m_GraphNotFoundHandler says.
    SwitchGraph(m_CurrentGraphName.value_or(std::string()), true, true);
}

void TweenGraphGroupPlayerBehaviour::OnGraphGroupChange()
{
    m_CurrentGraphName = std::string();
}

// The current player needs no separate step: Awake() and PlayerOf() both file the players they
// make in this map.
void TweenGraphGroupPlayerBehaviour::OnDestroy()
{
    // Over a snapshot: a kill callback may switch graphs, which files players in the map.
    const auto players = std::exchange(m_TweenGraphPlayerGroup, {});
    for (const auto& [name, player] : players)
    {
        if (player)
        {
            player->DestroyTweens();
        }
    }
    // Lets go of players that were filed while the snapshot was being destroyed.
    m_TweenGraphPlayerGroup.clear();
}

} // namespace Palomir::UITween
