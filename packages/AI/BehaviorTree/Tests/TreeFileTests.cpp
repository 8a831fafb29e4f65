/*
 * Checks how behaviour trees are stored as bytes, read back into nodes, nested by name and pooled.
 * A tree built in memory goes through `ActionDataWriter::Write` to bytes, the bytes become an
 * `ActionDataSource`, and `Build` or a runner makes nodes of it again. `TwoWaits` lays the same
 * format out by hand, so that writer and reader are also held to something neither of them
 * produced. The node pool, the tree pool and the loader are global, so the order of `Recycle`,
 * `Free` and `ClearCache` within a test decides which nodes the next build receives.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ConditionalSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ContextConditionalSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/TimeSequenceAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Decorator/RepeaterAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/ChildBehaviorTreeAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/DoAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/LogAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/QuitAction.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/WaitAction.h"
#include "AI/BehaviorTree/Tests/TreeFixture.h"
#include "Base/IO/File.h"
#include "TestSupport/TemporaryFolder.h"

#include <filesystem>

namespace Palomir::AI::BehaviorTree
{

namespace
{

// Computed from the class; `TypeIdConstantsNameTheirClasses` pins it to a literal, so a renamed
// class fails there.
const int k_SequenceId = PmrUtils::TypeToID(TypeOf<SequenceAction>());

// The source is named "tree", the name under which the pool tests look for its cached roots.
Ref<ActionDataSource> SourceOf(Bytes bytes)
{
    return ActionDataSource::CreateFromDataAsset(TreeAsset("tree", std::move(bytes)));
}

// Drops the list of nodes that `Create` fills, for tests that need the root alone.
Ref<BehaviorTreeAction> Build(const Ref<ActionDataSource>& source)
{
    ActionList all;
    return source->Create(all);
}

// Holds only the name, so the tree it points to may be published later, as "ping" is before
// "pong".
Ref<ChildBehaviorTreeAction> SubTree(std::string name)
{
    const auto node = Tree<ChildBehaviorTreeAction>();
    node->dataSourceName = std::move(name);
    return node;
}

Ref<LogAction> Say(std::string text)
{
    const auto node = Tree<LogAction>();
    node->text = std::move(text);
    return node;
}

// Takes the tree by name from the global pool. With this recycle mode, recycling the runner also
// hands the tree back, which the reuse tests depend on.
Ref<ActionRunner> PlayNamed(const std::string& name)
{
    const auto runner = ActionRunner::Alloc(nullptr, ActionRunner::ActionRecycleMode::RecycleActionTree);
    runner->SetRootAction(name);
    runner->Play();
    return runner;
}

// A pool is a two-byte count followed by its values, so an empty one is just two zero bytes. `T`
// must be named by the caller, as it cannot be deduced from a braced list.
template <class T>
void WritePool(BinaryWriter& writer, std::vector<T> values)
{
    writer.Write<std::uint16_t>(values.size());
    for (const T value : values)
    {
        writer.Write<T>(value);
    }
}

/// A sequence of two waits, of which the second is tied to variable 7, laid out by hand.
Bytes TwoWaits()
{
    MemoryStream stream;
    BinaryWriter writer(stream);
    writer.WriteString("guid");
    writer.WriteString("hash");
    writer.Write<std::uint8_t>(1);
    writer.Write<int>(7);
    writer.Write<std::uint8_t>(13);
    writer.Write<float>(1.5f);
    const int wait = ActionCreator::WaitAction;
    // The nodes share one pool per value type and are stored parent first. The ints of each node
    // start with its type id, here at indices 0, 3 and 8; the 7 at index 9 is what ties the second
    // wait to its variable.
    WritePool<int>(writer, {k_SequenceId, -1, 2, wait, 0, 0, -1, 0, wait, 7, 0, -1, 0});
    WritePool<float>(writer, {2, 0, 0, 1.5f, 0, 0});
    WritePool<std::int64_t>(writer, {10, 11, 12});
    writer.WriteBytes(Bytes(8)); // Four empty pools.
    return stream.TakeBytes();
}

TEST(TreeFiles, FollowTheStoredLayout)
{
    const auto source = SourceOf(TwoWaits());
    // Starts with a foreign leaf to show that `Create` replaces the contents of the list: three
    // nodes come out, not four.
    ActionList all{Leaf(Success)};
    const auto root = source->Create(all);

    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(std::tuple(all[0]->localId, all[1]->localId, all[2]->localId), std::tuple(10, 11, 12));
    EXPECT_EQ(all[1].Cast<WaitAction>()->waitTime.sharedValue(), 2.0f);
    EXPECT_EQ(all[2].Cast<WaitAction>()->waitTime.variableID(), 7);
    Value value;
    EXPECT_TRUE(source->TryGetSharedVariable(7, value));
    EXPECT_EQ(value, Value(1.5f));
    EXPECT_FALSE(source->TryGetSharedVariable(8, value));
    // Writing the built tree with the same header and defaults must give the hand-made bytes
    // again, which catches a reader and a writer that agree with each other but not with the
    // layout.
    EXPECT_EQ(ActionDataWriter::Write(*root, {{7, 1.5f}}, source->fileHeader), TwoWaits());
}

TEST(TreeFiles, KeepEverySettingHoweverOftenTheyAreBuilt)
{
    // The settings below are there to be lost if a field is skipped in writing or reading, and the
    // defaults use a different value type for each id.
    const auto say = Say("hello");
    say->logTime.SetSharedValue(3, true);
    const auto quit = Tree<QuitAction>();
    quit->quitRunningState = Failure;
    const auto guarded = Tree<ConditionalSequenceAction>(say, Say("hello"), SubTree("other"));
    guarded->childrenAlwaysSuccess = false;
    const auto repeater = Tree<RepeaterAction>(Tree<ContextConditionalSequenceAction>(quit));
    repeater->count = 4;
    repeater->endOnFailure = false;
    const auto root = Tree<TimeSequenceAction>(guarded, repeater);
    root->actionTime = {{0, 1, 0}, {2, 3, 0}};
    const OrderedMap<int, Value> defaults{{1, 5},
                                          {2, true},
                                          {3, std::int64_t{6}},
                                          {4, "text"},
                                          {5, Value::From(Vector3{1, 2, 3})},
                                          {6, Value::From(Vector4{1, 2, 3, 4})}};
    const Bytes bytes = ActionDataWriter::Write(*root, defaults);

    const auto source = SourceOf(bytes);
    EXPECT_EQ(ActionDataWriter::Write(*Build(source), defaults), bytes);
    // The second build from the same source shows that reading leaves the stored data whole; a
    // read position kept from the first build would break it.
    EXPECT_EQ(ActionDataWriter::Write(*Build(source), defaults), bytes);
    for (const auto& [id, value] : defaults)
    {
        EXPECT_EQ(*source->FindSharedVariable(id), value);
    }
}

TEST(TreeFiles, GiveNoNodeTheCallbacksOfTheTreeItServedBefore)
{
    // `Recycle` pools nodes as they are; a file cannot hold callbacks, so its nodes must come without the old ones.
    const LogCapture log;
    bool isOldConditionAsked = false;
    const auto old = Builder()
                         .ConditionalSequence([] { return true; })
                         .Do([] { EngineLog::Info("old action"); })
                         .WaitUntil(0, [&] { return isOldConditionAsked = true; })
                         .End()
                         .Build();
    old->Recycle();
    const auto waitForEver = New<WaitUntilAction>(); // Not from the pool, which keeps the old nodes for the build.
    waitForEver->waitTime = 0.0f;
    const auto source = SourceOf(ActionDataWriter::Write(*Tree<SequenceAction>(New<DoAction>(), waitForEver)));

    // With no condition the wait never ends, so the run stops at the limit of four ticks. A
    // leftover condition would end it early, and a leftover action would log.
    EXPECT_THAT(RunToEnd(Play(Build(source)), 0.25f, 4), ElementsAre(Running, Running, Running, Running));
    EXPECT_FALSE(isOldConditionAsked);
    EXPECT_THAT(log.messages(), IsEmpty());
    // Made with `New` so that the pooled guard, with its old condition, is still there for `Build`
    // to receive.
    const auto guarded = Build(SourceOf(ActionDataWriter::Write(*New<ConditionalSequenceAction>())));
    EXPECT_FALSE(guarded.Cast<ConditionalSequenceAction>()->condtionFunc);
}

TEST(TreeFiles, TypeIdConstantsNameTheirClasses)
{
    using Ids = ActionCreator;
    for (const int id : {Ids::ChildBehaviorTreeAction, Ids::ContextDoAction, Ids::ContextDoFunctionAction,
                         Ids::ContextDoUpdateAction, Ids::DoAction, Ids::DoFunctionAction, Ids::DoUpdateAction,
                         Ids::IdleAction, Ids::LogAction, Ids::QuitAction, Ids::WaitAction, Ids::WaitUntilAction})
    {
        // Goes from constant to node and back to the id of the node's class, so a constant paired
        // with the wrong class is caught.
        EXPECT_EQ(PmrUtils::TypeToID(ActionPool::Instance()->Create(id)->GetType()), id);
    }
    // Stored trees name their classes by these: the signed CRC-32 of "Palomir.AI.BehaviorTree.SequenceAction" and of
    // "Palomir.AI.BehaviorTree.WaitAction".
    EXPECT_EQ(k_SequenceId, 1715841695);
    EXPECT_EQ(Ids::WaitAction, 784911130);
}

TEST(TreeFiles, TheFirstExternalCreatorMakesWhatIsNotBuiltIn)
{
    struct Configured : IdleAction
    {
        std::string WriteActionJsonData() const override { return "{}"; }
        // Appends instead of assigning, so the final text shows both who made the node and that
        // its settings were read afterwards.
        void ReadActionJsonData(const std::string& json) override { text += json; }

        std::string text;
    };
    struct Creator : IExternalActionCreator
    {
        explicit Creator(std::string label) : label(std::move(label)) {}

        // Ignores the id and so accepts whatever it is asked for; which creator answers depends on
        // the order of registration alone.
        Ref<BehaviorTreeAction> Create(int) override
        {
            const auto node = New<Configured>();
            node->text = label;
            return node;
        }

        std::string label;
    };
    const auto source = SourceOf(ActionDataWriter::Write(*Tree<SequenceAction>(New<Configured>())));
    // No creator is registered yet, and the class is not built in, so nothing can make the node.
    EXPECT_THROW(Build(source), KeyError);

    ActionPool::Instance()->AddExternalActionCreator(New<Creator>("first"));
    ActionPool::Instance()->AddExternalActionCreator(New<Creator>("second"));
    // "first" comes from the creator registered first, and "{}" from the stored settings, applied
    // once after creation.
    EXPECT_EQ(Build(source).Cast<SequenceAction>()->childActions()->at(0).Cast<Configured>()->text, "first{}");
}

TEST(TreeFiles, BadDataRaises)
{
    // Makes a single chain of nodes: each has one child except the last, which claims
    // `lastChildCount`. With a depth of 3 and a last count of 0 the counts are 1, 1, 0.
    const auto nested = [](int typeId, int depth, int lastChildCount) {
        const auto data = New<RootActionData>();
        for (int level = 1; level <= depth; ++level)
        {
            data->Write(typeId, "", std::int64_t{level}, level < depth ? 1 : lastChildCount);
        }
        return New<ActionDataSource>(data);
    };
    EXPECT_TRUE(Build(nested(k_SequenceId, ActionDataSource::k_MaxDepth, 0)));
    // Far beyond `k_MaxDepth`, so the build has to refuse the chain by its depth instead of
    // recursing to the end.
    EXPECT_THROW(Build(nested(k_SequenceId, 20'000, 0)), FormatError);
    EXPECT_THROW(Build(nested(k_SequenceId, 1, -1)), FormatError);
    // A huge count with no children behind it must run out of data and raise, whereas a negative
    // one is refused as malformed.
    EXPECT_THROW(Build(nested(k_SequenceId, 1, 2'000'000'000)), RangeError);
    // Puts a node of a test-only class into the pool first; the id 0 must still raise and not be
    // answered with that node.
    Leaf(Success)->Recycle();
    EXPECT_THROW(Build(nested(0, 1, 0)), FormatError);

    // Tries every shorter prefix, down to no bytes at all. The error has to come from creating the
    // source, before a tree is built.
    for (Bytes cut = TwoWaits(); !cut.empty();)
    {
        cut.pop_back();
        EXPECT_THROW(SourceOf(cut), FormatError);
    }
    // Variable 7 is stored twice; the duplicate raises instead of one entry replacing the other.
    EXPECT_THROW(SourceOf({0, 0, 2, 7, 0, 0, 0, 21, 7, 0, 0, 0, 21}), DuplicateKeyError);
}

TEST(TreeFiles, EditorFilesAreReadOnlyFromTheirFolder)
{
    const TemporaryFolder folder;
    // The nine extra zero bytes show that data after the end of the tree is tolerated.
    folder.Write("Assets/Prefabs/actions/patrol.bytes", std::string(AsText(TwoWaits())) + std::string(9, '\0'));
    const auto workingDirectory = std::filesystem::current_path();
    // `CreateFromFile` looks below the working directory. That directory belongs to the whole
    // process, so it is put back before the remaining checks.
    std::filesystem::current_path(folder.path());
    EXPECT_EQ(ActionDataSource::CreateFromFile("patrol")->fileHeader.assetFileGuid, "guid");
    std::filesystem::current_path(workingDirectory);

    EXPECT_EQ(ActionDataSource::GetActionDataSourceAssetPath("patrol"), R"(Assets\Prefabs\actions\patrol.bytes)");
    // Absolute, parent, drive and rooted paths, with both kinds of slash, are refused by name,
    // before it matters whether such a file exists.
    for (const char* name : {"/etc/passwd", "../patrol", R"(a\..\..\b)", R"(C:\patrol)", R"(\patrol)"})
    {
        EXPECT_THROW(ActionDataSource::CreateFromFile(name), ArgumentError) << name;
    }
}

TEST(SubTrees, RunFromTheirBeginningWhenRepeatedOrReused)
{
    const LogCapture log;
    Publish("a", Tree<SequenceAction>(Say("a")));
    Publish("b", Say("b"));
    Publish("outer", Builder().LOOP(2).Append(SubTree("a")).END().Build());

    // Each run loops twice over "a", and the second run gets the recycled tree, which gives four
    // lines in total.
    for (int run = 0; run < 2; ++run)
    {
        const auto runner = PlayNamed("outer");
        EXPECT_EQ(RunToEnd(runner).back(), Success);
        runner->Recycle();
    }
    // Empties the tree pool so that its nodes go back to the node pool, where `SubTree` picks one
    // up again.
    PmrBehaviorTree::actionGroupPool()->ClearCache();
    RunToEnd(Play(SubTree("b"))); // The pooled node that ran "a".

    EXPECT_THAT(log.messages(), ElementsAre("a", "a", "a", "a", "b"));
}

TEST(SubTrees, AQuitInsideOneEndsTheWholeRun)
{
    Publish("quits", Builder().Sequence().Quit(Failure).End().Build());
    const auto after = Leaf(Success);
    const auto runner = Play(Tree<SequenceAction>(SubTree("quits"), after));
    // Starts as a state the run cannot report here, so the check also proves that the callback was
    // called.
    State result = Inactive;
    runner->SetOnComplete([&](State state) { result = state; });

    EXPECT_EQ(Tick(runner), Failure);
    EXPECT_EQ(std::tuple(result, after->starts), std::tuple(Failure, 0));
}

TEST(SubTrees, ATreeThatHoldsItselfRaises)
{
    Publish("self", SubTree("self"));
    Publish("ping", Tree<SequenceAction>(SubTree("pong")));
    Publish("pong", SubTree("ping"));
    Publish("leaf", Tree<IdleAction>());
    Publish("twice", Tree<SequenceAction>(SubTree("leaf"), SubTree("leaf")));

    EXPECT_THROW(PlayNamed("self"), FormatError);
    EXPECT_THROW(PlayNamed("ping"), FormatError);
    // Using one tree twice side by side is no cycle; only a tree found again inside itself counts.
    EXPECT_EQ(Tick(PlayNamed("twice")), Running);
}

TEST(TreePool, LoadsEachNameOnceAndKeepsNothingOfAFailure)
{
    const auto pool = PmrBehaviorTree::actionGroupPool();
    EXPECT_THROW(pool->GetActionDataSource("tree"), InvalidOperationError);
    int loads = 0;
    // Gives an asset named "tree" for every name but "missing", so "misnamed" receives one whose
    // name does not match.
    ActionTreePool::loadActionDataSourceTextAsset() = [&](const std::string& name) {
        ++loads;
        return name != "missing" ? TreeAsset("tree", TwoWaits()) : nullptr;
    };
    EXPECT_THROW(pool->GetActionDataSource("missing"), KeyError);
    EXPECT_THROW(pool->GetActionDataSource("misnamed"), KeyError);

    const auto source = pool->GetActionDataSource("tree");
    pool->ClearCache();
    EXPECT_EQ(pool->GetActionDataSource("tree"), source);
    // One load each for "missing", "misnamed" and "tree". Had the mismatched asset been kept under
    // its own name, the count would be 2; had `ClearCache` dropped the source, it would be 4.
    EXPECT_EQ(loads, 3);
}

TEST(TreePool, HandsOutFreedTreesBeforeBuildingNewOnes)
{
    const auto pool = PmrBehaviorTree::actionGroupPool();
    const auto source = SourceOf(TwoWaits());
    ActionList all;
    const auto first = pool->Get(source, all);
    // The first tree is still out, so a second one has to be built, and none is idle for
    // `GetCachedRootAction`.
    EXPECT_NE(pool->Get(source, all), first);
    EXPECT_FALSE(pool->GetCachedRootAction("tree"));

    pool->Free(first);
    all.clear();
    EXPECT_EQ(pool->Get(source, all), first);
    // The list is filled only when a tree is built; a reused tree leaves it alone.
    EXPECT_THAT(all, IsEmpty());
    EXPECT_THROW(pool->Free(Leaf(Success)), ArgumentError);

    pool->ClearObjectPool();
    // Both trees are handed out now, so clearing the idle ones changes nothing, while `ClearCache`
    // resets the count as well.
    EXPECT_EQ(pool->countAll(), 2);
    pool->ClearCache();
    EXPECT_EQ(pool->countAll(), 0);
}

TEST(TreePool, EvictsOneIdleNamePerUpdate)
{
    const auto pool = PmrBehaviorTree::actionGroupPool();
    const auto handBack = [&](const char* name) { pool->Free(Builder().Sequence().End().Build(name)); };
    for (const char* name : {"renewed", "first", "first", "second"})
    {
        handBack(name);
    }
    StepFrame(30);
    // Refreshes the time of the whole name, including the tree handed back 30 seconds earlier.
    handBack("renewed");
    StepFrame(4);

    // Five trees are idle: two "renewed", two "first", one "second". The first update drops both
    // of "first" (5 to 3), the next drops "second" (3 to 2), and the third keeps "renewed", idle
    // for only 4 seconds.
    for (const int expected : {3, 2, 2})
    {
        pool->OnUpdate();
        EXPECT_EQ(pool->countInactive(), expected);
    }
}

TEST(TreePool, ClearingAlsoDrainsTheSubTreesThatComeBack)
{
    Publish("inner", Tree<IdleAction>());
    Publish("outer", SubTree("inner"));
    const auto outer = PlayNamed("outer");
    PlayNamed("inner")->Recycle(); // So that this name is emptied before its second tree comes back.
    outer->Recycle();

    // Recycling the "outer" tree gives back the "inner" tree it held, after "inner" was already
    // emptied, so clearing has to go on until nothing returns. Two pooled idle nodes prove it; one
    // would mean a tree stayed behind.
    PmrBehaviorTree::actionGroupPool()->ClearCache();
    std::string summary;
    ActionPool::Instance()->GetSummary(summary);
    EXPECT_THAT(summary, HasSubstr(Format("{0} : \n\t\tpoolCount : 2,", ActionCreator::IdleAction)));
}

} // namespace

} // namespace Palomir::AI::BehaviorTree
