/*
 * Releases handles in two ways: `Set` and `Release` act at once, whereas the destructors only
 * queue what is left for the main thread's dispose queue.
 */
#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"

#include "Core/Runtime/Disposal/DisposeQueues.h"

namespace Palomir
{

AssetHandleHolder::~AssetHandleHolder()
{
    ReleaseLater(m_Handle);
}

void AssetHandleHolder::Set(Ref<AssetHandle> handle)
{
    const Ref<AssetHandle> former = std::exchange(m_Handle, std::move(handle));
    // Setting the handle already held must not release it, as the holder goes on using it.
    if (former && former != m_Handle)
    {
        former->Release();
    }
}

AssetHandleHolderList::~AssetHandleHolderList()
{
    std::ranges::for_each(m_AssetHandles, ReleaseLater);
}

void AssetHandleHolderList::Add(Ref<HandleBase> handle)
{
    if (handle)
    {
        m_AssetHandles.push_back(std::move(handle));
    }
}

void AssetHandleHolderList::Release()
{
    // The list is emptied first, so a handle added during the loop is kept for the next call, and
    // no handle is released twice through this list.
    for (const Ref<HandleBase>& handle : std::exchange(m_AssetHandles, {}))
    {
        handle->Release();
    }
}

void ReleaseLater(const Ref<HandleBase>& handle)
{
    if (handle)
    {
        PmrMainThreadDisposeQueue::AddDisposable(handle);
    }
}

} // namespace Palomir
