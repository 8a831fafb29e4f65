/*
 * Turns an asset path into a handle and passes it to PmrWidgetLoadRequest::Start, which owns all
 * tracking from then on. The service forwards to its own loader, whose short overload fills in the
 * default package name. Cancelling reaches the same shared table whichever loader started the
 * load.
 */
#include "GUI/Runtime/Loading/PmrWidgetLoader.h"

#include "AssetPackage/AssetPackages.h"
#include "AssetPackage/ResourcePackage.h"

namespace Palomir
{

std::uint32_t PmrWidgetLoader::LoadWidget(const std::string& assetPath, PmrWidgetLoadRequest::LoadCallback callback,
                                          Ref<Object> argument, std::uint32_t priority)
{
    return LoadWidget(k_DefaultPackageName, assetPath, std::move(callback), std::move(argument), priority);
}

std::uint32_t PmrWidgetLoader::LoadWidget(const std::string& packageName, const std::string& assetPath,
                                          PmrWidgetLoadRequest::LoadCallback callback, Ref<Object> argument,
                                          std::uint32_t priority)
{
    const Ref<ResourcePackage> package = AssetPackages::GetPackage(packageName);
    Ref<AssetHandle> handle = package->LoadAssetAsync<SceneObject>(assetPath, priority);
    // When the handle is already done, the callback runs inside this call and 0 comes back, so
    // callers must not count on having the id before their callback runs.
    return PmrWidgetLoadRequest::Start(std::move(handle), std::move(callback), std::move(argument));
}

std::uint32_t PmrWidgetLoaderService::LoadWidget(const std::string& assetPath,
                                                 PmrWidgetLoadRequest::LoadCallback callback, Ref<Object> argument,
                                                 std::uint32_t priority)
{
    return m_WidgetLoader->LoadWidget(assetPath, std::move(callback), std::move(argument), priority);
}

void PmrWidgetLoaderService::CancelLoad(std::uint32_t loadId)
{
    m_WidgetLoader->CancelLoad(loadId);
}

void PmrWidgetLoaderService::CancelLoad(const std::string& assetPath)
{
    m_WidgetLoader->CancelLoad(assetPath);
}

} // namespace Palomir
