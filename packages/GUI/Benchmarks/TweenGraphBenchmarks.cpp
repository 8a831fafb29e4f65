/*
 * Compares playing a tween graph with driving equal sequences directly through the tween calls,
 * once for restarting and once for rebuilding. Both sides of a pair construct a BuiltGraph, so
 * they work on transforms set up in the same way; the direct side then makes its own sequences
 * over those transforms. Killed tweens are freed only when a frame is stepped, so the rebuild
 * loops step one now and then with the clock paused.
 */
#include "BenchmarkSupport/Compare.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Scenes/SceneObject.h"
#include "GUI/Runtime/TweenGraph/TweenActionNodes.h"
#include "Tween/Shortcuts.h"

#include <vector>

namespace Palomir::UITween
{
namespace
{
constexpr int k_Chains = 4;
constexpr int k_ActionsPerChain = 5;
constexpr float k_FrameSeconds = 0.02f;

/// A graph of four sequences of five moves, each move on a target of its own chain, and a player that built it.
struct BuiltGraph
{
    BuiltGraph()
    {
        graph = New<TweenGraph>();
        const auto entry = graph->AddNode<EntryNode>("entry");
        context = New<TweenGraphContext>();
        for (int chain = 0; chain < k_Chains; ++chain)
        {
            const std::string name = "target" + std::to_string(chain);
            const auto target = New<TweenGraphTarget>();
            target->name = name;
            target->transform = SceneObject::Create(name)->transform();
            context->targets().push_back(target);
            transforms.push_back(target->transform);

            const auto sequence = graph->AddNode<SequenceNode>();
            // The second coordinate rises with the chain, as it does with the step for the moves
            // below, so the layout agrees with the order of connection.
            sequence->setPosition({0, static_cast<float>(chain)});
            graph->Connect(entry, "childrenPort", sequence, "parentPort");
            for (int step = 0; step < k_ActionsPerChain; ++step)
            {
                const auto move = graph->AddNode<TransformDOLocalMoveX>();
                move->setPosition({1, static_cast<float>(step)});
                // The move holds its target as a name, so this must be the string given to the
                // target in the context.
                move->sceneObjectName = name;
                move->endValue = static_cast<float>(step + 1);
                graph->Connect(sequence, "childrenPort", move, "parentPort");
            }
        }
        player = New<TweenGraphPlayer>();
        // The last argument separates the two graph benchmarks: RestartGraph repeats this call
        // exactly, while RebuildGraph passes true.
        player->Play(graph, context, false, false);
    }

    ~BuiltGraph()
    {
        player->DestroyTweens();
        // The step has to follow DestroyTweens, because it is the frame that frees the killed
        // tweens.
        FrameLoop::Step(k_FrameSeconds);
    }

    Ref<TweenGraph> graph;
    Ref<TweenGraphContext> context;
    Ref<TweenGraphPlayer> player;
    std::vector<Ref<Transform>> transforms;
};

/// The same four sequences, made through the tween add-on directly.
void MakeSequences(const std::vector<Ref<Transform>>& transforms, std::vector<Sequence>& sequences)
{
    // This drops the handles without killing anything, so a caller that still has live sequences
    // must kill them first.
    sequences.clear();
    for (const Ref<Transform>& transform : transforms)
    {
        const Sequence sequence = Tweens::NewSequence();
        sequence.SetTarget(transform);
        for (int step = 0; step < k_ActionsPerChain; ++step)
        {
            sequence.Append(DOLocalMoveX(transform, static_cast<float>(step + 1), 1.0f).SetRecyclable(true));
        }
        // The callers keep these handles to restart or kill them later, so a sequence must not
        // kill itself on completion.
        sequence.SetAutoKill(false);
        sequences.push_back(sequence);
    }
}

void RestartGraph(benchmark::State& state)
{
    const BuiltGraph built;
    for (auto _ : state)
    {
        built.player->Play(built.graph, built.context, false, false);
    }
}

void RestartSequences(benchmark::State& state)
{
    const BuiltGraph built;
    std::vector<Sequence> sequences;
    sequences.reserve(k_Chains);
    MakeSequences(built.transforms, sequences);
    for (auto _ : state)
    {
        for (const Sequence& sequence : sequences)
        {
            sequence.Restart(true);
        }
    }
    // The graph's player does not know these sequences, so they are killed here; the frame stepped
    // as BuiltGraph is destroyed comes afterwards.
    for (const Sequence& sequence : sequences)
    {
        sequence.Kill();
    }
}

void RebuildGraph(benchmark::State& state)
{
    const BuiltGraph built;
    int frames = 0;
    for (auto _ : state)
    {
        built.player->Play(built.graph, built.context, false, true);
        // Killed tweens are freed at the frame; step now and then so that they do not pile up.
        if (++frames % 64 == 0)
        {
            state.PauseTiming();
            FrameLoop::Step(k_FrameSeconds);
            state.ResumeTiming();
        }
    }
}

void RebuildSequences(benchmark::State& state)
{
    const BuiltGraph built;
    std::vector<Sequence> sequences;
    sequences.reserve(k_Chains);
    int frames = 0;
    for (auto _ : state)
    {
        // Empty on the first pass; later it holds the sequences of the pass before, which must go
        // before MakeSequences clears the handles.
        for (const Sequence& sequence : sequences)
        {
            sequence.Kill();
        }
        MakeSequences(built.transforms, sequences);
        // By the 64th pass 63 sets of four sequences have been killed, and the paused clock keeps
        // their release out of the result.
        if (++frames % 64 == 0)
        {
            state.PauseTiming();
            FrameLoop::Step(k_FrameSeconds);
            state.ResumeTiming();
        }
    }
    for (const Sequence& sequence : sequences)
    {
        sequence.Kill();
    }
}

} // namespace

PMR_COMPARE("TweenGraph/Restart", RestartGraph, RestartSequences, {.maxRatio = 1.5, .allocates = false});
PMR_COMPARE("TweenGraph/Rebuild", RebuildGraph, RebuildSequences, {.maxRatio = 2});

} // namespace Palomir::UITween
