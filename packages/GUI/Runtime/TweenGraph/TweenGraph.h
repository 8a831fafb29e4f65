#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Containers/ComponentCache.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/ScrollRect.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Rendering/Camera.h"
#include "NodeGraph/NodeGraph.h"
#include "TextMesh/MeshText.h"
#include "Tween/Tweens.h"

#include <optional>

namespace Palomir::UITween
{

class EntryNode;
class TweenGraphPlayer;

/// One animated transform of a context, found by name. It looks each kind of component up once and keeps what it
/// found, even none.
class TweenGraphTarget : public virtual Object
{
    PMR_DESCRIBED;

public:
    std::string name;             ///< When empty, the name of the transform's object.
    Ref<Transform> transform;     ///< The animated transform.
    Ref<SceneObject> sceneObject; ///< The transform's object, filled when the context builds its lookup.

    /// The transform's own; one is added when it has none.
    Ref<CanvasGroup> canvasGroup();
    /// Each the transform's own, or else the first in its children, inactive ones included; or else none.
    Ref<Graphic> graphic();
    Ref<Camera> camera();
    Ref<LayoutElement> layoutElement();
    Ref<Slider> slider();
    Ref<ScrollRect> scrollRect();
    /// The transform when it is a rectangle transform, else none.
    Ref<RectTransform> rectTransform() const;
    /// `graphic` when it is of that kind, else none.
    Ref<Image> image();
    Ref<MeshText> textMeshUI();
    Ref<Text> text();

private:
    template <class T>
    Ref<T> Cached(std::optional<ComponentCache<T>>& cache, bool create = false);

    std::optional<ComponentCache<Graphic>> m_Graphic;
    std::optional<ComponentCache<CanvasGroup>> m_CanvasGroup;
    std::optional<ComponentCache<Camera>> m_Camera;
    std::optional<ComponentCache<LayoutElement>> m_LayoutElement;
    std::optional<ComponentCache<Slider>> m_Slider;
    std::optional<ComponentCache<ScrollRect>> m_ScrollRect;
};

/// The set of named targets that a graph animates. The first target is the default one.
class TweenGraphContext : public virtual Object
{
    PMR_DESCRIBED;

public:
    const std::vector<Ref<TweenGraphTarget>>& targets() const { return m_Targets; }
    std::vector<Ref<TweenGraphTarget>>& targets() { return m_Targets; }

    /// Whether built entry tweens kill themselves when complete; every `TweenGraphPlayer::Play` sets it.
    bool autoKill = false;

    /// The first target, or none.
    Ref<TweenGraphTarget> First();
    bool Get(std::string_view name, Ref<TweenGraphTarget>& target);
    bool GetTransform(std::string_view name, Ref<Transform>& transform);
    bool GetRectTransform(std::string_view name, Ref<RectTransform>& transform);
    bool GetCanvasGroup(std::string_view name, Ref<CanvasGroup>& canvasGroup);
    bool GetGraphic(std::string_view name, Ref<Graphic>& graphic);
    bool GetImage(std::string_view name, Ref<Image>& image);
    bool GetTextMeshUI(std::string_view name, Ref<MeshText>& text);

    // Hooks of a player's controls; nothing happens in them.
    void OnRewind() {}
    void OnRestart() {}
    void OnKill() {}
    void OnDestroy() {}

private:
    void LazyInit();

    std::vector<Ref<TweenGraphTarget>> m_Targets;
    std::optional<HashMap<std::string, Ref<TweenGraphTarget>>> m_TargetLookup;
};

/// An animation of a user interface, drawn as a node graph: an entry, sequences that chain what hangs below them,
/// actions that animate a named target, parameters that adjust the tween above them and callbacks into the widget.
/// A player builds it into tweens for a context, then replays them. Connections keep the vertical order of their
/// nodes, which is the order of the entry tweens and of every sequence's steps.
///
/// A build uses the asset's fields as scratch space, so two builds of one asset must not interleave; each runs to its
/// end at once. Main thread only.
class TweenGraph : public NodeGraph
{
    PMR_DESCRIBED;

public:
    ConnectionOrder connectionOrder() const override { return ConnectionOrder::TopToBottom; }

    /// `m_GraphName`, or the asset's name when that is empty.
    std::string graphName() const;

    /// A flag for graph views; no effect at run time.
    static bool& shouldRepaint();

    void BeginBuildTween(const Ref<TweenGraphContext>& buildContext, const Ref<TweenGraphPlayer>& buildPlayer);
    /// Builds from the entry node into `entryTweens`; always yields none.
    Tween BuildTween(const Ref<TweenGraphTarget>& target);
    /// Hands the collected entry tweens to the player, with the context's auto-kill, and ends the build.
    void EndBuildTween();
    /// Appends the collected entry tweens to the sequence and ends the build.
    void EndBuildTween(Sequence sequence);
    /// Ends a build that failed: the entry tweens collected so far are killed and the build state is cleared, so that
    /// the next build starts clean.
    void AbandonBuildTween();
    /// Puts every target into its end state without tweening. The context must be set.
    void SetToEndValue();

    /// Found on the first build, and kept.
    Ref<EntryNode> entryNode() const { return m_EntryNode.Lock(); }

    // Set for the duration of one build only.
    Ref<TweenGraphContext> context;
    Ref<TweenGraphPlayer> player;
    std::vector<Tween> entryTweens;

    /// Whether a build of this graph is under way; a child graph that is already being built is skipped.
    bool isBuilding() const { return m_BuildDepth > 0; }

private:
    friend class TweenChildGraphNode;

    Weak<EntryNode> m_EntryNode;
    std::string m_GraphName;
    int m_BuildDepth = 0;
};

/// The tweens of a graph's last build, which it replays without building again. Entries may be empty (a chain that
/// yielded nothing); every operation skips them.
class TweenGraphPlayer : public virtual Object
{
public:
    std::vector<Tween> entryTweens;

    /// Builds when there is nothing built yet or a rebuild is asked for, else restarts what was built.
    void Play(const Ref<TweenGraph>& graph, const Ref<TweenGraphContext>& context, bool autoKill, bool forceRebuild);
    /// `Play`, then pauses every entry tween.
    void Warmup(const Ref<TweenGraph>& graph, const Ref<TweenGraphContext>& context, bool autoKill, bool forceRebuild);
    void Restart(const Ref<TweenGraphContext>& context);
    void Rewind(const Ref<TweenGraphContext>& context);
    void PauseThenRewindTween(const Ref<TweenGraphContext>& context);
    void CompleteThenRewindTween(const Ref<TweenGraphContext>& context);
    void Kill(const Ref<TweenGraphContext>& context);
    /// Kills every entry tween without completing it, and forgets them.
    void DestroyTweens();
    void OnDestroy() { DestroyTweens(); }

    // Tools only: no effect.
    void ClearDebug() {}
    void SetDebugTween(int, Tween) {}

private:
    void Build(const Ref<TweenGraph>& graph, const Ref<TweenGraphContext>& context);
    void ForEach(auto operation) const;
};

} // namespace Palomir::UITween
