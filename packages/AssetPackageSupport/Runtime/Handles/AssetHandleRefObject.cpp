/*
 * Runs one load and tells everyone who waits for it. Callbacks queue up until the handle is done,
 * and `OnAssetLoad` then calls them in order; later ones are called directly. The current handle
 * also marks the current use of the request: once `Reset` or a new load has changed it, a
 * completion of the old handle no longer touches the list.
 */
#include "AssetPackageSupport/Runtime/Handles/AssetHandleRefObject.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Core/Runtime/Configuration/AssetLoadPriority.h"

namespace Palomir
{

void AssetHandleRefObjectBase::AppendCallback(LoadCallback callback)
{
    if (m_AssetHandle && m_AssetHandle->isDone())
    {
        // Passes a reference of its own, so the handle outlives a callback that recycles the
        // request and so clears the member.
        callback(Ref(m_AssetHandle));
    }
    else
    {
        m_LoadCallbacks.push_back(std::move(callback));
    }
}

void AssetHandleRefObjectBase::StartLoad(const Type& assetType)
{
    const Ref<ResourcePackage> package = AssetPackages::GetPackage(AssetPackageInterface::DefaultPackage);
    const Ref<AssetHandle> handle =
        package->LoadAssetAsync(assetPath, assetType, AssetLoadPriority::global()->SoundLoad);
    // The new handle is stored before the listener is added below, because `OnAssetLoad` ignores
    // any handle but the stored one, even if it were called straight away.
    if (const Ref<AssetHandle> former = std::exchange(m_AssetHandle, handle))
    {
        former->Release();
    }
    handle->callbackOnlyOnce = true;
    handle->OnCompleted(Bind(this, &AssetHandleRefObjectBase::OnAssetLoad));
}

void AssetHandleRefObjectBase::Reset()
{
    m_ReferencedCount = 0;
    m_LoadCallbacks.clear();
    if (const Ref<AssetHandle> handle = std::exchange(m_AssetHandle, nullptr))
    {
        handle->Release();
    }
}

void AssetHandleRefObjectBase::OnAssetLoad(const Ref<AssetHandle>& handle)
{
    // A callback may recycle this request, and the list may then be that of its next use.
    for (std::size_t index = 0; m_AssetHandle == handle && index < m_LoadCallbacks.size(); ++index)
    {
        // Copied, because a callback that recycles the request clears the list and would otherwise
        // destroy itself while running.
        const LoadCallback callback = m_LoadCallbacks[index];
        Guard([&] { callback(handle); });
    }
    if (m_AssetHandle == handle)
    {
        m_LoadCallbacks.clear();
    }
}

} // namespace Palomir
