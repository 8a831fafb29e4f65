/*
 * Drives the main and sub-scene loaders with scripted procedures and checks the order of their
 * hooks, the progress record, error handling and the default procedure lists. Each scripted
 * procedure writes to a journal owned by the fixture, so one list of strings shows the whole
 * control flow: every before hook, then each run in turn, then every after hook, then completion.
 * The fixture shares its procedure list with the loader by pointer, which lets a test add to it
 * while a load is under way. Fields on a procedure must be set before its turn comes, because the
 * hooks read them when they are called. Time moves through StepFrame, so a procedure that waits
 * for frames stays suspended until the test steps.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "SceneSystem/Runtime/SceneLoad/ClearUnusedCacheFilesProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/DefaultSceneLoader.h"
#include "SceneSystem/Runtime/SceneLoad/LoadMainSceneMapTemplateSettingsProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/LoadSceneProcedure.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

namespace Palomir::SceneLoadTests
{

/// Records its hooks into a shared journal, waits the frames it is told, and can fail at either point.
class ScriptedProcedure : public SceneLoadProcedureAbstract
{
    PMR_DESCRIBED;

public:
    // The journal is kept by reference, so it has to outlive the procedure.
    ScriptedProcedure(std::string name, std::vector<std::string>& journal) : m_Name(std::move(name)), m_Journal(journal)
    {
    }

    bool asyncProcedure() const override { return isAsync; }
    void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>&) override
    {
        // The entry is written before the error is set, so a hook that fails still shows in the
        // journal.
        m_Journal.push_back("before " + m_Name);
        if (!errorBeforeLoad.empty())
        {
            setError(errorBeforeLoad);
        }
    }
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext>) override
    {
        m_Journal.push_back("run " + m_Name);
        // With framesToWait at 0 the loop is skipped and the body finishes without suspending, so
        // a whole load can end inside StartRoutine.
        for (int frame = 0; frame < framesToWait; ++frame)
        {
            co_await NextFrame();
        }
        if (!errorWhenRun.empty())
        {
            setError(errorWhenRun);
        }
        // An error can be set and an exception thrown in the same run. The error goes first, so
        // both are present when the throw leaves the routine.
        if (!raiseWhenRun.empty())
        {
            throw FileNotFoundError(raiseWhenRun);
        }
    }
    void OnAfterLoad(const Ref<ISceneLoadProcedureContext>&) override { m_Journal.push_back("after " + m_Name); }

    bool isAsync = true;
    int framesToWait = 0;
    std::string errorBeforeLoad;
    std::string errorWhenRun;
    std::string raiseWhenRun;

private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
};

PMR_REFLECT(ScriptedProcedure, SceneLoadProcedureAbstract)
{
}

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::IsEmpty;

struct SceneLoader : testing::Test
{
    // Returns the procedure so that the caller can script it after it has joined the list. The
    // list holds a reference to the same object, so later changes to its fields still count.
    Ref<ScriptedProcedure> Add(std::string name)
    {
        const Ref<ScriptedProcedure> procedure = New<ScriptedProcedure>(std::move(name), journal);
        procedures->push_back(procedure);
        return procedure;
    }

    // Hands over the shared list itself rather than a copy of its elements, and lets the runner
    // own the routine. Nothing here waits for the end, so a test must step frames if a procedure
    // suspends.
    void Run(const Ref<ISceneLoader>& loader, bool append = false)
    {
        RoutineRunner::StartRoutine(loader->LoadAsync(context, procedures, append));
    }

    // Views the context's progress as the concrete record, which offers the counts, the index and
    // the error that the tests compare.
    const Ref<SceneLoadProcedureContextProgress> progress() const
    {
        return context->progress().As<SceneLoadProcedureContextProgress>();
    }

    // Declared ahead of the list and the context, so it is destroyed after them and the references
    // held by the procedures stay valid during teardown.
    std::vector<std::string> journal;
    SceneLoadProcedureList procedures = std::make_shared<std::vector<Ref<ISceneLoadProcedure>>>();
    Ref<DefaultSceneLoadProcedureContext> context = New<DefaultSceneLoadProcedureContext>();
    int completions = 0;
};

std::vector<std::string> TypeNames(const SceneLoadProcedureList& procedures)
{
    std::vector<std::string> names;
    for (const Ref<ISceneLoadProcedure>& procedure : *procedures)
    {
        names.push_back(procedure->GetType().name());
    }
    return names;
}

// A waits two frames, so the first step finds the load still under way. Both procedures have the
// same type, so the reported name cannot tell A from B; the index does that.
TEST_F(SceneLoader, RunsTheHooksThenEachProcedureInTurnThenCompletes)
{
    Add("A")->framesToWait = 2;
    Add("B");
    context->setOnSceneLoadComplete([this](const Ref<ISceneLoadProcedureContext>&) {
        journal.push_back("complete");
        ++completions;
    });
    Run(New<DefaultSceneLoader>());
    StepFrame();
    ASSERT_TRUE(progress());
    EXPECT_EQ(progress()->procedureCount(), 2);
    EXPECT_EQ(progress()->currentProcedureName(), "ScriptedProcedure");
    EXPECT_FALSE(progress()->isDone());

    StepFrames(3);
    EXPECT_THAT(journal, ElementsAre("before A", "before B", "run A", "run B", "after A", "after B", "complete"));
    // The index stays on the last procedure, 1 of 2, after the load is done; it does not move on
    // to the count.
    EXPECT_EQ(progress()->currentProcedureIndex(), 1);
    EXPECT_TRUE(progress()->isDone());
    EXPECT_THAT(progress()->error(), IsEmpty());
}

TEST_F(SceneLoader, NothingRunsBeforeTheRoutineIsStarted)
{
    Add("A");
    const Ref<DefaultSceneLoader> loader = New<DefaultSceneLoader>();
    // Calling LoadAsync only creates the routine. B joins the list afterwards and still gets its
    // before hook, so the list is read when the routine starts and not when it is made.
    Routine routine = loader->LoadAsync(context, procedures, false);
    Add("B");
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(context->progress());

    RoutineRunner::StartRoutine(std::move(routine));
    EXPECT_THAT(journal, ElementsAre("before A", "before B", "run A", "run B", "after A", "after B"));
}

// With no procedure to point at, the index is 0 and the name is empty, yet the load still counts
// as done and the completion callback fires once.
TEST_F(SceneLoader, AnEmptyListOnlyCompletes)
{
    context->setOnSceneLoadComplete([this](const Ref<ISceneLoadProcedureContext>&) { ++completions; });
    Run(New<DefaultSceneLoader>());
    StepFrame();

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(progress()->procedureCount(), 0);
    EXPECT_EQ(progress()->currentProcedureIndex(), 0);
    EXPECT_THAT(progress()->currentProcedureName(), IsEmpty());
    EXPECT_TRUE(progress()->isDone());
}

TEST_F(SceneLoader, ProceduresAppendedDuringARunAreRunButNotCounted)
{
    const Ref<ScriptedProcedure> first = Add("A");
    first->framesToWait = 2;
    Run(New<DefaultSceneLoader>());
    StepFrame();
    ASSERT_FALSE(progress()->isDone());
    // A is still waiting here, so the loop over runs has not ended and picks up the late entry.
    // The before hooks have already passed, which is why the journal has "run late" and "after
    // late" but no "before late", and the count stays at 1.
    Add("late");
    StepFrames(2);

    EXPECT_THAT(journal, ElementsAre("before A", "run A", "run late", "after A", "after late"));
    EXPECT_EQ(progress()->procedureCount(), 1);
    EXPECT_TRUE(progress()->isDone());
}

// B fails at index 1, so C never runs. No after hook is called either, not even for A, which had
// succeeded, and completion is not reported.
TEST_F(SceneLoader, AFailureStopsTheLoadAndReachesTheProgressRecord)
{
    LogCapture log;
    Add("A");
    Add("B")->errorWhenRun = "error=broken assetPath=Maps/A.scene";
    Add("C");
    context->setOnSceneLoadComplete([this](const Ref<ISceneLoadProcedureContext>&) { ++completions; });
    const Ref<DefaultSceneLoader> loader = New<DefaultSceneLoader>();
    Run(loader);
    StepFrame();

    EXPECT_THAT(journal, ElementsAre("before A", "before B", "before C", "run A", "run B"));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(loader->error(), "error=broken assetPath=Maps/A.scene");
    EXPECT_THAT(log.errors(), ElementsAre("error=broken assetPath=Maps/A.scene"));
    EXPECT_FALSE(progress()->isDone());
    EXPECT_EQ(progress()->error(), loader->error());
    EXPECT_EQ(progress()->currentProcedureIndex(), 1);
}

/// Waits on a load as game code does, and keeps what it raised.
Routine AwaitLoad(Routine load, std::shared_ptr<std::string> raised)
{
    // Both parameters are taken by value because the coroutine frame must keep them alive across
    // the suspension. Other kinds of exception are not caught and leave the routine.
    try
    {
        co_await std::move(load);
    }
    catch (const FileNotFoundError& error)
    {
        *raised = error.what();
    }
}

// Each row runs one loader, main or sub-scene, with B throwing. Where B set an error first, that
// text is kept; where it set none, the loader's error becomes the exception's own text, "raised".
TEST_F(SceneLoader, AProcedureThatRaisesFailsTheLoadAndTheRaiseReachesTheCaller)
{
    struct Case
    {
        bool isSubScene;
        std::string reported; ///< What the procedure sets as its error before raising with the same text.
        std::string expected;
    };
    for (const Case& test : {Case{false, "error=no map assetPath=Maps/A.scene", "error=no map assetPath=Maps/A.scene"},
                             Case{false, "", "raised"},
                             Case{true, "error=no map assetPath=Maps/A.scene", "error=no map assetPath=Maps/A.scene"},
                             Case{true, "", "raised"}})
    {
        SCOPED_TRACE(test.isSubScene ? "sub-scene" : "main");
        LogCapture log;
        // The fixture is built once for the whole test, so each row has to clear the journal,
        // list, context and counter left by the row before.
        journal.clear();
        procedures->clear();
        context = New<DefaultSceneLoadProcedureContext>();
        completions = 0;
        Add("A");
        const Ref<ScriptedProcedure> raising = Add("B");
        raising->errorWhenRun = test.reported;
        raising->raiseWhenRun = test.expected;
        Add("C");
        context->setOnSceneLoadComplete([this](const Ref<ISceneLoadProcedureContext>&) { ++completions; });
        // One branch is converted to the interface explicitly, since the two loader types give the
        // conditional operator no common type by themselves.
        const Ref<ISceneLoader> loader =
            test.isSubScene ? Ref<ISceneLoader>(New<DefaultSubSceneLoader>()) : New<DefaultSceneLoader>();
        const auto raised = std::make_shared<std::string>();
        RoutineRunner::StartRoutine(AwaitLoad(loader->LoadAsync(context, procedures, false), raised));
        StepFrame();

        EXPECT_EQ(*raised, test.expected);
        EXPECT_THAT(journal, ElementsAre("before A", "before B", "before C", "run A", "run B"));
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(loader->error(), test.expected);
        // The progress record is checked for the main loader alone; the sub-scene loader does not
        // put one in the context.
        if (!test.isSubScene)
        {
            EXPECT_EQ(progress()->error(), test.expected);
            EXPECT_FALSE(progress()->isDone());
        }
        // The caller took the raise, and the loader did not print it on the way.
        EXPECT_THAT(log.errors(), IsEmpty());

        // Left to the runner, the raise is printed once.
        Run(loader);
        StepFrame();
        // Searches for the text inside each line, so anything the runner prints around it does not
        // matter. The capture was empty before this second run, so the one match belongs to it.
        EXPECT_EQ(
            std::ranges::count_if(
                log.errors(), [&](const std::string& line) { return line.find(test.expected) != std::string::npos; }),
            1);
    }
}

TEST_F(SceneLoader, ARunAfterAFailedOneStartsWithoutTheOldError)
{
    LogCapture log;
    const Ref<ScriptedProcedure> flaky = Add("A");
    flaky->errorWhenRun = "error=once assetPath=";
    const Ref<DefaultSceneLoader> loader = New<DefaultSceneLoader>();
    Run(loader);
    StepFrame();
    // Stops the test here if the first run did not fail, since the checks below would then prove
    // nothing.
    ASSERT_EQ(loader->error(), "error=once assetPath=");

    // Two things are cleared: the script that would set the error again, and the error the
    // procedure object still holds from the first run.
    flaky->errorWhenRun.clear();
    flaky->setError({});
    Run(loader);
    StepFrame();

    EXPECT_THAT(loader->error(), IsEmpty());
    EXPECT_TRUE(progress()->isDone());
    EXPECT_THAT(progress()->error(), IsEmpty());
}

// B's error is set in its before hook, yet C's before hook and A's run still follow. The load ends
// only when B's turn comes, with no "run B" and no after hooks.
TEST_F(SceneLoader, ASynchronousProcedureIsNeverRunAndItsEarlyErrorStopsTheLoadAtItsTurn)
{
    LogCapture log;
    Add("A");
    const Ref<ScriptedProcedure> quiet = Add("B");
    quiet->isAsync = false;
    quiet->errorBeforeLoad = "error=early assetPath=";
    Add("C");
    Run(New<DefaultSubSceneLoader>());
    StepFrame();

    EXPECT_THAT(journal, ElementsAre("before A", "before B", "before C", "run A"));
    EXPECT_FALSE(context->progress());
}

TEST_F(SceneLoader, TheMainListEndsWithTheExtraSettingsWhenTheContextNamesThem)
{
    // The path adds the fourth entry. The clean-up at the front comes from the context's default
    // mode, which is ClearUnusedCacheFiles.
    context->setSceneTemplateSettingPath("Maps/Extra.asset");
    const SceneLoadProcedureList defaults = DefaultSceneLoader::GetSceneLoadProcedures(*context);
    EXPECT_THAT(TypeNames(defaults),
                ElementsAre("ClearUnusedCacheFilesProcedure", "LoadSceneProcedure",
                            "LoadMainSceneMapTemplateSettingsProcedure", "LoadSceneMapTemplateSettingsProcedure"));
    EXPECT_EQ(defaults->front().As<ClearUnusedCacheFilesProcedure>()->mode, AssetUnloadMode::ClearUnusedCacheFiles);
}

// The two loaders treat the same context differently. With mode None the main list drops the
// clean-up step, while the sub-scene list keeps it and passes the mode on; the sub-scene list also
// ignores the extra settings path.
TEST_F(SceneLoader, TheDefaultListsFollowTheCleanUpModeAndTheSettingsPath)
{
    context->setUnloadUnusedAssetBeforeLoad(AssetUnloadMode::None);
    EXPECT_THAT(TypeNames(DefaultSceneLoader::GetSceneLoadProcedures(*context)),
                ElementsAre("LoadSceneProcedure", "LoadMainSceneMapTemplateSettingsProcedure"));
    context->setSceneTemplateSettingPath("Extra.asset");
    EXPECT_THAT(TypeNames(DefaultSubSceneLoader::GetSceneLoadProcedures(*context)),
                ElementsAre("ClearUnusedCacheFilesProcedure", "LoadSceneProcedure",
                            "LoadMainSceneMapTemplateSettingsProcedure"));
    EXPECT_EQ(
        DefaultSubSceneLoader::GetSceneLoadProcedures(*context)->front().As<ClearUnusedCacheFilesProcedure>()->mode,
        AssetUnloadMode::None);
    EXPECT_FALSE(DefaultSubSceneLoader::UnLoadSceneAsync(nullptr));
}

TEST_F(SceneLoader, CleaningUpWithModeNoneTakesNoFrameAndNeverFails)
{
    const Ref<ClearUnusedCacheFilesProcedure> cleanUp = New<ClearUnusedCacheFilesProcedure>(AssetUnloadMode::None);
    // Mode None never suspends, so the handle is done as soon as StartRoutine returns.
    const RoutineHandle run = RoutineRunner::StartRoutine(cleanUp->OnLoadAsync(context));
    EXPECT_TRUE(run->isDone());
    EXPECT_THAT(cleanUp->error(), IsEmpty());

    // The same object is reused: the mode is read for each run, and this one has to wait,
    // finishing within two frames.
    cleanUp->mode = AssetUnloadMode::UnloadUnusedAssets;
    const RoutineHandle unload = RoutineRunner::StartRoutine(cleanUp->OnLoadAsync(context));
    EXPECT_FALSE(unload->isDone());
    StepFrames(2);
    EXPECT_TRUE(unload->isDone());
}

TEST(SceneLoadContext, StartsWithTheDefaultsAndKeepsVariablesByKey)
{
    const Ref<DefaultSceneLoadProcedureContext> context = New<DefaultSceneLoadProcedureContext>();
    EXPECT_EQ(context->loadSceneMode(), LoadSceneMode::Single);
    EXPECT_EQ(context->unloadUnusedAssetBeforeLoad(), AssetUnloadMode::ClearUnusedCacheFiles);
    EXPECT_EQ(context->unloadUnusedAssetAfterLoad(), AssetUnloadMode::ClearUnusedCacheFiles);
    // Starts out non-null so that the failed lookup can be seen to reset it.
    Ref<Object> value = New<DefaultSceneLoadProcedureContext>();
    EXPECT_FALSE(context->TryGetVariable("map", value));
    EXPECT_FALSE(value);

    const Ref<Object> first = New<DefaultSceneLoadProcedureContext>();
    const Ref<Object> second = New<DefaultSceneLoadProcedureContext>();
    context->SetVariable("map", first);
    context->SetVariable("map", second);
    // Keys are case-sensitive, so this does not touch "map". A stored null still counts as
    // present: the lookup returns true and gives back null.
    context->SetVariable("Map", nullptr);
    EXPECT_TRUE(context->TryGetVariable("map", value));
    EXPECT_EQ(value, second);
    EXPECT_TRUE(context->TryGetVariable("Map", value));
    EXPECT_FALSE(value);

    context->setSceneAssetPath("Maps/Forest.scene");
    EXPECT_EQ(SceneLoadProcedureUtils::FormatError(nullptr, "gone", *context),
              "error=gone assetPath=Maps/Forest.scene");
}

} // namespace
} // namespace Palomir::SceneLoadTests
