/*
 * Runs the clean-up steps that the mode selects, one after the other, between two garbage
 * collections.
 */
#include "SceneSystem/Runtime/SceneLoad/ClearUnusedCacheFilesProcedure.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"

namespace Palomir
{

PMR_REFLECT(ClearUnusedCacheFilesProcedure, SceneLoadProcedureAbstract)
{
    PMR_FIELD(mode);
}

Routine ClearUnusedCacheFilesProcedure::OnLoadAsync(Ref<ISceneLoadProcedureContext>)
{
    Application::CollectGarbage();
    // UnloadAll passes both tests, so the cache files are cleared first and the assets unloaded
    // once that has finished; None passes neither.
    if (mode == AssetUnloadMode::ClearUnusedCacheFiles || mode == AssetUnloadMode::UnloadAll)
    {
        co_await AssetPackageInterface::ClearUnusedCacheFilesAsync();
    }
    if (mode == AssetUnloadMode::UnloadUnusedAssets || mode == AssetUnloadMode::UnloadAll)
    {
        co_await Application::UnloadUnusedAssets();
    }
    Application::CollectGarbage();
}

} // namespace Palomir
