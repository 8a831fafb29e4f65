/*
 * Runs the scene load itself: it starts the load through the default package, offers the handle as
 * a progress source, waits, and leaves the handle on the context, turning a failure into the
 * procedure's error. The two other routines wait for the engine's empty scene and for a single
 * frame.
 */
#include "SceneSystem/Runtime/SceneLoad/LoadSceneProcedure.h"

#include "AssetPackage/AssetPackages.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(LoadSceneProcedure, SceneLoadProcedureAbstract)
{
}

PMR_REFLECT(LoadEmptySceneProcedure, SceneLoadProcedureAbstract)
{
}

PMR_REFLECT(PrepareSceneLoadingProcedure, SceneLoadProcedureAbstract)
{
}

float LoadSceneProcedure::SceneLoadProcedureProgress::progress() const
{
    return m_SceneHandle ? m_SceneHandle->progress() : 0.0f;
}

Routine LoadSceneProcedure::OnLoadAsync(Ref<ISceneLoadProcedureContext> context)
{
    const Ref<SceneHandle> handle = AssetPackages::defaultPackage()->LoadSceneAsync(
        context->sceneAssetPath(), context->loadSceneMode(), false, k_ScenePriority);
    if (const Ref<ISceneLoadProcedureContextProgress> progress = context->progress())
    {
        // Set before the wait, so a loading screen can follow the load while it runs; set
        // afterwards, it would show only the end.
        progress->setSceneLoadProgress(New<SceneLoadProcedureProgress>(handle));
    }
    co_await handle;
    context->setSceneHandle(handle);
    if (!handle->isValid() || !handle->hasSucceeded())
    {
        setError(SceneLoadProcedureUtils::FormatError(this, handle->lastError(), *context));
    }
}

Routine LoadEmptySceneProcedure::OnLoadAsync(Ref<ISceneLoadProcedureContext>)
{
    co_await Scenes::LoadSceneAsync(Scenes::k_EmptySceneName, LoadSceneMode::Single);
}

Routine PrepareSceneLoadingProcedure::OnLoadAsync(Ref<ISceneLoadProcedureContext>)
{
    co_await NextFrame();
}

} // namespace Palomir
