#pragma once

#include "AssetPackage/Handles.h"
#include "Core/Runtime/Disposal/RefObject.h"
#include "Core/Runtime/Pools/ObjectPool.h"

#include <string>
#include <vector>

namespace Palomir
{

/// One load that several users share, whatever its kind of asset. They count themselves with `Retain` and `Release`;
/// the count's reaching 0 frees nothing, which is left to the owner.
class AssetHandleRefObjectBase : public RefObjectBase
{
public:
    using LoadCallback = AssetHandle::Listener;

    /// Calls back once the load has succeeded or failed: within this call if it has already. The handle stays the
    /// request's. An error in a waiting callback is logged, and the others still run.
    void AppendCallback(LoadCallback callback);

    std::string assetPath;

protected:
    void StartLoad(const Type& assetType);
    /// Drops the callbacks and the count, and releases the handle.
    void Reset();

private:
    void OnAssetLoad(const Ref<AssetHandle>& handle);

    Ref<AssetHandle> m_AssetHandle;
    std::vector<LoadCallback> m_LoadCallbacks;
};

/// The pooled, shared load of a `T`.
template <class T>
class AssetHandleRefObject final : public AssetHandleRefObjectBase
{
public:
    /// A request with a count of 0 that has not started yet.
    static Ref<AssetHandleRefObject> Get(std::string assetPath)
    {
        Ref<AssetHandleRefObject> request = ObjectPoolExtensions::Get(s_Pool());
        request->m_ReferencedCount = 0; // A former user may have released it after it was recycled.
        request->assetPath = std::move(assetPath);
        return request;
    }

    /// Starts the load, from "DefaultPackage" and at the priority of sounds.
    void RequestLoad() { StartLoad(TypeOf<T>()); }

    void Recycle()
    {
        Reset();
        s_Pool()->Recycle(this);
    }

private:
    static const Ref<ObjectPool<AssetHandleRefObject>>& s_Pool() { return StaticObjectPool<AssetHandleRefObject>(); }
};

} // namespace Palomir
