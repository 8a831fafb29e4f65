/*
 * Runs a scene load as a list of procedures, for the main map and for a scene beside it. LoadAsync
 * hands over to a static Run routine, which chooses the list, calls the before hooks of the whole
 * list, awaits the procedures one by one, and then calls the after hooks and the completion
 * callback. The first procedure that leaves an error ends the run, and the after hooks and the
 * callback are then skipped. Only the main loader also reports through a progress record in the
 * context.
 */
#include "SceneSystem/Runtime/SceneLoad/DefaultSceneLoader.h"

#include "Engine/Log/EngineLog.h"
#include "SceneSystem/Runtime/SceneLoad/ClearUnusedCacheFilesProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/LoadMainSceneMapTemplateSettingsProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/LoadSceneProcedure.h"

#include <exception>
#include <memory>
#include <string>

namespace Palomir
{

namespace
{

// Without a custom list the append flag has no effect. With three defaults and two custom
// procedures, appending gives five, defaults first, and not appending gives the two.
SceneLoadProcedureList ChooseList(SceneLoadProcedureList defaults, SceneLoadProcedureList customLoadProc,
                                  bool appendCustomLoadProc)
{
    if (!customLoadProc)
    {
        return defaults;
    }
    if (!appendCustomLoadProc)
    {
        // This is the caller's own list, not a copy, so a hook that appends to it changes the
        // caller's list as well.
        return customLoadProc;
    }
    // Appending in place is harmless to later runs, because GetSceneLoadProcedures builds a new
    // list for each call.
    defaults->insert(defaults->end(), customLoadProc->begin(), customLoadProc->end());
    return defaults;
}

void CallBeforeLoad(const std::vector<Ref<ISceneLoadProcedure>>& procedures,
                    const Ref<ISceneLoadProcedureContext>& context)
{
    // By index: a hook may append to the list.
    for (std::size_t index = 0; index < procedures.size(); ++index)
    {
        // An append may move the vector's storage, so a Ref is copied out instead of keeping a
        // reference into it.
        const Ref<ISceneLoadProcedure> procedure = procedures[index];
        procedure->OnBeforeLoad(context);
    }
}

void CallAfterLoad(const std::vector<Ref<ISceneLoadProcedure>>& procedures,
                   const Ref<ISceneLoadProcedureContext>& context)
{
    for (std::size_t index = 0; index < procedures.size(); ++index)
    {
        const Ref<ISceneLoadProcedure> procedure = procedures[index];
        procedure->OnAfterLoad(context);
    }
}

/// What a procedure's routine left: what it raised, for the run to pass on once it has recorded the failure, and its
/// error.
struct ProcedureOutcome
{
    // Null when the routine ended without raising, or was not run at all.
    std::exception_ptr raised;
    std::string error;
};

// An exception_ptr can be looked into only by rethrowing it, and it must not be null here.
std::string RaisedMessage(const std::exception_ptr& raised)
{
    try
    {
        std::rethrow_exception(raised);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        // The fixed text keeps the error from being empty, which Run would take for success.
        return "The load procedure raised";
    }
}

/// Runs a procedure's routine. A raise is a failure of the procedure: its error is the one it reported, or else the
/// raise's own message. The outcome is shared rather than referred to, as a routine takes its parameters by value.
Routine RunProcedure(Ref<ISceneLoadProcedure> procedure, Ref<ISceneLoadProcedureContext> context,
                     std::shared_ptr<ProcedureOutcome> outcome)
{
    // A procedure with no asynchronous part skips its routine, but its error is still read below,
    // so a failure it noted in OnBeforeLoad ends the run here.
    if (procedure->asyncProcedure())
    {
        try
        {
            co_await procedure->OnLoadAsync(context);
        }
        catch (...)
        {
            outcome->raised = std::current_exception();
        }
    }
    outcome->error = procedure->error();
    if (outcome->raised && outcome->error.empty())
    {
        outcome->error = RaisedMessage(outcome->raised);
    }
}

/// Ends a failed run: a raise goes on to whoever runs the routine, which reports it; a reported error is logged here.
/// Either way it is printed once.
void Fail(const ProcedureOutcome& outcome)
{
    if (outcome.raised)
    {
        std::rethrow_exception(outcome.raised);
    }
    EngineLog::Error(outcome.error);
}

void CallComplete(const Ref<ISceneLoadProcedureContext>& context)
{
    // The local copy stays valid even if the callback gives the context another action while it
    // runs.
    const ISceneLoadProcedureContext::CompleteAction complete = context->onSceneLoadComplete();
    if (complete)
    {
        complete(context);
    }
}

} // namespace

// This is a plain function, not a coroutine. It passes a Ref to the loader into Run, whose frame
// keeps the loader alive until the routine ends, even if the caller lets go of it.
Routine DefaultSceneLoader::LoadAsync(Ref<ISceneLoadProcedureContext> context, SceneLoadProcedureList customLoadProc,
                                      bool appendCustomLoadProc)
{
    return Run(Ref<DefaultSceneLoader>(this), std::move(context), std::move(customLoadProc), appendCustomLoadProc);
}

Routine DefaultSceneLoader::Run(Ref<DefaultSceneLoader> self, Ref<ISceneLoadProcedureContext> context,
                                SceneLoadProcedureList customLoadProc, bool appendCustomLoadProc)
{
    const SceneLoadProcedureList procedures =
        ChooseList(GetSceneLoadProcedures(*context), std::move(customLoadProc), appendCustomLoadProc);
    // An earlier failure of this loader must not show as the error of this run.
    self->m_Error.clear();
    const Ref<SceneLoadProcedureContextProgress> progress = New<SceneLoadProcedureContextProgress>();
    // Set before the hooks run, so they and the procedures can already find this run's record in
    // the context.
    context->setProgress(progress);
    progress->setProcedureCount(static_cast<std::int32_t>(procedures->size()));

    CallBeforeLoad(*procedures, context);
    // The size is read again on each pass, so a procedure appended by a hook or by an earlier
    // procedure is run too.
    for (std::size_t index = 0; index < procedures->size(); ++index)
    {
        const Ref<ISceneLoadProcedure> procedure = (*procedures)[index];
        progress->setCurrentProcedureIndex(static_cast<std::int32_t>(index));
        progress->setCurrentProcedureName(procedure->GetType().name());
        const auto outcome = std::make_shared<ProcedureOutcome>();
        co_await RunProcedure(procedure, context, outcome);
        if (!outcome->error.empty())
        {
            self->m_Error = outcome->error;
            // The record stays not done, and says why, so that a loading screen can stop waiting.
            progress->setError(self->m_Error);
            // For a raise this call does not return, so the loader's error and the record must be
            // filled in before it.
            Fail(*outcome);
            co_return;
        }
    }
    CallAfterLoad(*procedures, context);
    CallComplete(context);
    // The error is written before the done flag, so a screen that sees the run done finds the
    // final error in place.
    progress->setError(self->m_Error);
    progress->setIsDone(true);
}

// List order is run order: clean-up comes before the scene and the settings after it. With mode
// None and an empty template path there are two procedures; with another mode and a path there are
// four.
SceneLoadProcedureList DefaultSceneLoader::GetSceneLoadProcedures(const ISceneLoadProcedureContext& context)
{
    SceneLoadProcedureList procedures = std::make_shared<std::vector<Ref<ISceneLoadProcedure>>>();
    if (context.unloadUnusedAssetBeforeLoad() != AssetUnloadMode::None)
    {
        procedures->push_back(New<ClearUnusedCacheFilesProcedure>(context.unloadUnusedAssetBeforeLoad()));
    }
    procedures->push_back(New<LoadSceneProcedure>());
    procedures->push_back(New<LoadMainSceneMapTemplateSettingsProcedure>());
    if (!context.sceneTemplateSettingPath().empty())
    {
        procedures->push_back(New<LoadSceneMapTemplateSettingsProcedure>());
    }
    return procedures;
}

// Does no unloading of its own; the routine simply ends a frame later.
Routine DefaultSceneLoader::UnLoadSceneAsync()
{
    co_await NextFrame();
}

Routine DefaultSubSceneLoader::LoadAsync(Ref<ISceneLoadProcedureContext> context, SceneLoadProcedureList customLoadProc,
                                         bool appendCustomLoadProc)
{
    return Run(Ref<DefaultSubSceneLoader>(this), std::move(context), std::move(customLoadProc), appendCustomLoadProc);
}

// Follows the same order and the same rules on failure as the main loader's Run, but leaves the
// context's progress as it was, so procedures cannot count on a record from this loader.
Routine DefaultSubSceneLoader::Run(Ref<DefaultSubSceneLoader> self, Ref<ISceneLoadProcedureContext> context,
                                   SceneLoadProcedureList customLoadProc, bool appendCustomLoadProc)
{
    const SceneLoadProcedureList procedures =
        ChooseList(GetSceneLoadProcedures(*context), std::move(customLoadProc), appendCustomLoadProc);
    self->m_Error.clear();
    CallBeforeLoad(*procedures, context);
    for (std::size_t index = 0; index < procedures->size(); ++index)
    {
        const Ref<ISceneLoadProcedure> procedure = (*procedures)[index];
        const auto outcome = std::make_shared<ProcedureOutcome>();
        co_await RunProcedure(procedure, context, outcome);
        if (!outcome->error.empty())
        {
            self->m_Error = outcome->error;
            Fail(*outcome);
            co_return;
        }
    }
    CallAfterLoad(*procedures, context);
    CallComplete(context);
}

// The list has three procedures whatever the context holds; its extra template path is not looked
// at here.
SceneLoadProcedureList DefaultSubSceneLoader::GetSceneLoadProcedures(const ISceneLoadProcedureContext& context)
{
    SceneLoadProcedureList procedures = std::make_shared<std::vector<Ref<ISceneLoadProcedure>>>();
    procedures->push_back(New<ClearUnusedCacheFilesProcedure>(context.unloadUnusedAssetBeforeLoad()));
    procedures->push_back(New<LoadSceneProcedure>());
    procedures->push_back(New<LoadMainSceneMapTemplateSettingsProcedure>());
    return procedures;
}

Ref<PackageOperation> DefaultSubSceneLoader::UnLoadSceneAsync(const Ref<SceneHandle>& sceneHandle)
{
    // An empty handle gives a null operation, so the caller must test the result before waiting on
    // it.
    return sceneHandle ? sceneHandle->UnloadAsync() : nullptr;
}

} // namespace Palomir
