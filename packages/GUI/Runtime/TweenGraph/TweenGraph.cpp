/*
 * Turns a node graph into a list of tweens and replays that list. On a build, the player hands the
 * context and itself to the graph, the graph walks from its entry node and collects entry tweens,
 * and the end call moves them into the player. The graph keeps all of this in its own fields
 * meanwhile, so a begun build has to be closed by an end call or abandoned. Targets are found by
 * name through the context, which makes its lookup on demand, and a target caches the components
 * it has looked up.
 */
#include "GUI/Runtime/TweenGraph/TweenGraph.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"
#include "GUI/Runtime/TweenGraph/TweenNode.h"

namespace Palomir::UITween
{

PMR_REFLECT(TweenGraphTarget)
{
    PMR_FIELD(name);
    PMR_FIELD(transform);
}

PMR_REFLECT(TweenGraphContext)
{
    PMR_FIELD(m_Targets);
}

// Only the name is listed; the context, the player, the entry tweens and the depth are state of a
// running build.
PMR_REFLECT(TweenGraph, NodeGraph)
{
    PMR_FIELD(m_GraphName);
}

// An empty optional means "not looked up yet", while a cache without a component means "looked up,
// none there" and is not searched again. A filled cache is not reset when `transform` changes
// later.
template <class T>
Ref<T> TweenGraphTarget::Cached(std::optional<ComponentCache<T>>& cache, bool create)
{
    if (!cache)
    {
        // Leaving the cache unfilled here lets a later call do the look-up once a transform is
        // set.
        if (!transform)
        {
            return nullptr;
        }
        cache = create ? ComponentCache<T>::GetOrCreate(transform) : ComponentCache<T>::Get(transform);
    }
    return cache->component();
}

Ref<CanvasGroup> TweenGraphTarget::canvasGroup()
{
    return Cached(m_CanvasGroup, true);
}

Ref<Graphic> TweenGraphTarget::graphic()
{
    return Cached(m_Graphic);
}

Ref<Camera> TweenGraphTarget::camera()
{
    return Cached(m_Camera);
}

Ref<LayoutElement> TweenGraphTarget::layoutElement()
{
    return Cached(m_LayoutElement);
}

Ref<Slider> TweenGraphTarget::slider()
{
    return Cached(m_Slider);
}

Ref<ScrollRect> TweenGraphTarget::scrollRect()
{
    return Cached(m_ScrollRect);
}

Ref<RectTransform> TweenGraphTarget::rectTransform() const
{
    return transform.As<RectTransform>();
}

// Like textMeshUI() and text(), this casts the one component in the m_Graphic cache and does not
// search for its own kind. If the transform itself carries a Text, image() is none even when a
// child has an Image.
Ref<Image> TweenGraphTarget::image()
{
    return graphic().As<Image>();
}

Ref<MeshText> TweenGraphTarget::textMeshUI()
{
    return graphic().As<MeshText>();
}

Ref<Text> TweenGraphTarget::text()
{
    return graphic().As<Text>();
}

void TweenGraphContext::LazyInit()
{
    // Only counts are compared. With three targets and three entries the lookup stands; a fourth
    // target makes the next call rebuild it. Renaming a target, or putting another in its place,
    // leaves the count and so the lookup as they are.
    if (m_TargetLookup && m_TargetLookup->size() == m_Targets.size())
    {
        return;
    }
    m_TargetLookup.emplace();
    for (const Ref<TweenGraphTarget>& target : m_Targets)
    {
        if (!target)
        {
            continue;
        }
        // Must come before the key is chosen, as an unnamed target takes its key from this object.
        target->sceneObject = target->transform ? target->transform->sceneObject() : nullptr;
        std::string key = target->name;
        // An unnamed target on an object called Title is found as Title. With neither a name nor
        // an object the key stays empty.
        if (key.empty() && target->sceneObject)
        {
            key = target->sceneObject->name();
        }
        // Keys must be unique; of two targets with one key, the first is kept.
        m_TargetLookup->try_emplace(std::move(key), target);
    }
}

// The lookup is not used here, but building it fills in `sceneObject` on the targets. The result
// is also null when the first slot holds no target.
Ref<TweenGraphTarget> TweenGraphContext::First()
{
    LazyInit();
    return m_Targets.empty() ? nullptr : m_Targets.front();
}

// On a miss `target` is set to null, so nothing from an earlier call is left in it.
bool TweenGraphContext::Get(std::string_view name, Ref<TweenGraphTarget>& target)
{
    LazyInit();
    const Ref<TweenGraphTarget>* found = m_TargetLookup->Find(name);
    target = found != nullptr ? *found : nullptr;
    return found != nullptr;
}

namespace
{

// The return value says whether the name is known, not whether the component exists: a known
// target without a Graphic gives true and a null result.
template <class T>
bool GetComponent(TweenGraphContext& context, std::string_view name, Ref<T>& result, auto read)
{
    Ref<TweenGraphTarget> target;
    const bool found = context.Get(name, target);
    result = found && target ? read(*target) : nullptr;
    return found;
}

} // namespace

bool TweenGraphContext::GetTransform(std::string_view name, Ref<Transform>& transform)
{
    return GetComponent(*this, name, transform, [](TweenGraphTarget& t) { return t.transform; });
}

bool TweenGraphContext::GetRectTransform(std::string_view name, Ref<RectTransform>& transform)
{
    return GetComponent(*this, name, transform, [](TweenGraphTarget& t) { return t.rectTransform(); });
}

bool TweenGraphContext::GetCanvasGroup(std::string_view name, Ref<CanvasGroup>& canvasGroup)
{
    return GetComponent(*this, name, canvasGroup, [](TweenGraphTarget& t) { return t.canvasGroup(); });
}

bool TweenGraphContext::GetGraphic(std::string_view name, Ref<Graphic>& graphic)
{
    return GetComponent(*this, name, graphic, [](TweenGraphTarget& t) { return t.graphic(); });
}

bool TweenGraphContext::GetImage(std::string_view name, Ref<Image>& image)
{
    return GetComponent(*this, name, image, [](TweenGraphTarget& t) { return t.image(); });
}

bool TweenGraphContext::GetTextMeshUI(std::string_view name, Ref<MeshText>& text)
{
    return GetComponent(*this, name, text, [](TweenGraphTarget& t) { return t.textMeshUI(); });
}

namespace
{

struct RepaintFlag
{
    bool value = false;
};

} // namespace

std::string TweenGraph::graphName() const
{
    return m_GraphName.empty() ? name() : m_GraphName;
}

bool& TweenGraph::shouldRepaint()
{
    return Immortal<RepaintFlag>().value;
}

// Does not clear `entryTweens`; it counts on the previous build having been ended or abandoned,
// which empties the list.
void TweenGraph::BeginBuildTween(const Ref<TweenGraphContext>& buildContext, const Ref<TweenGraphPlayer>& buildPlayer)
{
    context = buildContext;
    player = buildPlayer;
}

Tween TweenGraph::BuildTween(const Ref<TweenGraphTarget>& target)
{
    if (!m_EntryNode)
    {
        m_EntryNode = FindNode<EntryNode>();
    }
    // Without an entry node nothing is collected, and the player ends up with an empty list.
    if (const Ref<EntryNode> entry = m_EntryNode.Lock())
    {
        // Hold the graph: a callback made during the build must not free it under the walk.
        const Ref<TweenGraph> self(this);
        // A count, so that a nested build of this same graph does not end the outer one: 1, 2, 1,
        // 0.
        ++m_BuildDepth;
        try
        {
            TweenNode::BuildChild(*entry, {}, *this, target);
        }
        catch (...)
        {
            // Otherwise isBuilding() would stay true after an exception, and a child graph node
            // would skip this graph from then on.
            --m_BuildDepth;
            throw;
        }
        --m_BuildDepth;
    }
    return {};
}

void TweenGraph::EndBuildTween()
{
    if (player)
    {
        for (const Tween& tween : entryTweens)
        {
            // Auto-kill is read from the context, so the context may be cleared only after this
            // loop.
            tween.SetAutoKill(context ? context->autoKill : false);
            player->entryTweens.push_back(tween);
        }
    }
    entryTweens.clear();
    context = nullptr;
    player = nullptr;
}

// The tweens become steps in list order; neither the player nor the context's auto-kill plays a
// part.
void TweenGraph::EndBuildTween(Sequence sequence)
{
    for (const Tween& tween : entryTweens)
    {
        sequence.Append(tween);
    }
    entryTweens.clear();
    context = nullptr;
    player = nullptr;
}

void TweenGraph::AbandonBuildTween()
{
    // The size is read at each step, so a tween added to the list during a kill is killed too.
    for (std::size_t i = 0; i < entryTweens.size(); ++i)
    {
        entryTweens[i].Kill(false);
    }
    entryTweens.clear();
    context = nullptr;
    player = nullptr;
}

// Goes through the node list instead of following connections from the entry, so an action counts
// even when nothing leads to it.
void TweenGraph::SetToEndValue()
{
    const Ref<TweenGraph> self(this);
    // A node that wakes an object may have it build this graph at once, which ends with the build state cleared: each
    // node gets the context and player that the walk began with.
    const Ref<TweenGraphContext> walkContext = context;
    const Ref<TweenGraphPlayer> walkPlayer = player;
    for (std::size_t i = 0; i < nodes().size(); ++i)
    {
        const auto action = nodes()[i].As<TweenStandaloneActionNode>();
        if (action && action->supportSetToEndValue())
        {
            context = walkContext;
            player = walkPlayer;
            action->SetToEndValue(*this);
        }
    }
}

void TweenGraphPlayer::ForEach(auto operation) const
{
    // A callback of one tween may change the list: walk it by index.
    for (std::size_t i = 0; i < entryTweens.size(); ++i)
    {
        // A copy, because a reference into the vector would dangle if the operation made the list
        // grow.
        const Tween tween = entryTweens[i];
        if (tween != Tween())
        {
            operation(tween);
        }
    }
}

void TweenGraphPlayer::Play(const Ref<TweenGraph>& graph, const Ref<TweenGraphContext>& context, bool autoKill,
                            bool forceRebuild)
{
    if (!context)
    {
        EngineLog::Error("TweenGraphPlayer => context == null");
        return;
    }
    if (!graph)
    {
        EngineLog::Error("TweenGraphPlayer => graph == null");
        return;
    }
    // Set before the build, since EndBuildTween() reads it from the context. The restart path does
    // not apply it: those tweens keep the setting of the build that made them.
    context->autoKill = autoKill;
    // A build that yielded no tweens leaves the list empty, so the next call builds again.
    if (entryTweens.empty() || forceRebuild)
    {
        Build(graph, context);
        return;
    }
    ForEach([](const Tween& tween) { tween.Restart(true); });
}

void TweenGraphPlayer::Build(const Ref<TweenGraph>& graph, const Ref<TweenGraphContext>& context)
{
    // Comes first because EndBuildTween() appends to this same list. When there is no first
    // target, the player is simply left empty.
    DestroyTweens();
    const Ref<TweenGraphTarget> first = context->First();
    if (!first)
    {
        return;
    }
    // Keeps the player alive if a callback during the build makes its owner let go of it.
    const Ref<TweenGraphPlayer> self(this);
    graph->BeginBuildTween(context, self);
    try
    {
        graph->BuildTween(first);
    }
    catch (...)
    {
        graph->AbandonBuildTween();
        throw;
    }
    graph->EndBuildTween();
}

void TweenGraphPlayer::Warmup(const Ref<TweenGraph>& graph, const Ref<TweenGraphContext>& context, bool autoKill,
                              bool forceRebuild)
{
    Play(graph, context, autoKill, forceRebuild);
    ForEach([](const Tween& tween) { tween.Pause(); });
}

// This control and those below do not read the context: they act on tweens already built and do
// nothing when there are none.
void TweenGraphPlayer::Restart(const Ref<TweenGraphContext>&)
{
    ForEach([](const Tween& tween) { tween.Restart(true); });
}

void TweenGraphPlayer::Rewind(const Ref<TweenGraphContext>&)
{
    ForEach([](const Tween& tween) { tween.Rewind(true); });
}

void TweenGraphPlayer::PauseThenRewindTween(const Ref<TweenGraphContext>&)
{
    ForEach([](const Tween& tween) {
        tween.Pause();
        tween.Rewind(true);
    });
}

void TweenGraphPlayer::CompleteThenRewindTween(const Ref<TweenGraphContext>&)
{
    ForEach([](const Tween& tween) {
        tween.Complete(true);
        tween.Rewind(true);
    });
}

void TweenGraphPlayer::Kill(const Ref<TweenGraphContext>&)
{
    DestroyTweens();
}

void TweenGraphPlayer::DestroyTweens()
{
    // Kept by index and cleared afterwards, so that the list keeps its room for the next build.
    for (std::size_t i = 0; i < entryTweens.size(); ++i)
    {
        entryTweens[i].Kill(false);
    }
    entryTweens.clear();
}

} // namespace Palomir::UITween
