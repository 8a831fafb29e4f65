/*
 * Puts the content of `TestContent` behind the static `AssetPackageInterface`. Assets are added
 * first, `Launch` then ships and initialises them, and `CountBundlesInUse` needs the current
 * package that this leaves behind.
 */
#include "FacadeSupport/GameContent.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Errors.h"
#include "Engine/Documents/Documents.h"

#include <limits>

using namespace Palomir;

namespace TestSupport
{

void GameContent::AddTemplate(std::string_view assetPath)
{
    Add(assetPath, "{}");
}

void GameContent::AddObject(std::string_view assetPath, const Ref<EngineObject>& object)
{
    Add(assetPath, Documents::WriteAsset(object));
    // Comes after the writing, which needs the object intact. From then on the packed copy is the
    // one to load.
    DestroyImmediate(object);
}

Ref<ResourcePackage> GameContent::Launch()
{
    Ship("1");

    const auto parameters = New<AssetPackageInitializePackageParameters>();
    parameters->playMode = "OfflinePlayMode";
    AssetPackageInterface::SetAssetPackageInitializePackageParameters(parameters);
    AssetPackageInterface::Initialize(parameters->operationSystemMaxTimeSlice);
    AssetPackageInterface::SetDefaultPackage(settings.packageName);

    const auto initialization = AssetPackageInterface::GetInitializePackageAsyncOperation();
    initialization->WaitForCompletion();
    if (!initialization->hasSucceeded())
    {
        throw InvalidOperationError(initialization->error());
    }
    // Reached only on success, so a failed start does not mark the interface as ready.
    AssetPackageInterface::isReady = true;
    return AssetPackageInterface::currentPackage();
}

int GameContent::CountBundlesInUse()
{
    // Bundles that are merely waiting to be unloaded would otherwise be counted as in use.
    AssetPackageInterface::UnloadUnusedAssets(std::numeric_limits<int>::max());
    return AssetPackageInterface::currentPackage()->loadedBundleCount();
}

} // namespace TestSupport
