#pragma once

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"

#include <string>

namespace Palomir
{

/// What all asset loaders can do, whatever they load.
class PmrAssetRefLoaderCore : public virtual Object
{
public:
    /// Releases the loader and returns it to its pool; it must not be used afterwards.
    virtual void Recycle() = 0;
    /// Drops the callbacks and releases the handles.
    virtual void Release() = 0;
    /// Whether anyone is listening for a load.
    virtual bool IsValid() const = 0;
    /// A load has failed, or has finished with nobody listening.
    virtual void OnLoadError() = 0;
};

/// Owns at most one load in progress and one loaded asset, through handles of the class `T`. A new load replaces the
/// pending one at once, but the loaded asset only when it has succeeded, so what is on show stays until then. If the
/// loader ends while it holds handles, `PmrMainThreadDisposeQueue` releases them later.
template <class T>
class PmrAssetRefLoaderBase : public PmrAssetRefLoaderCore
{
public:
    PmrAssetRefLoaderBase() = default;
    PmrAssetRefLoaderBase(const PmrAssetRefLoaderBase&) = delete;
    PmrAssetRefLoaderBase& operator=(const PmrAssetRefLoaderBase&) = delete;

    ~PmrAssetRefLoaderBase() override
    {
        ReleaseLater(m_LoadingHandle);
        ReleaseLater(m_RefHandle);
    }

    /// An asset that is loaded already is delivered within the call. An unknown package raises `KeyError`.
    void Load(const std::string& assetPath) { Load(AssetPackageInterface::DefaultPackage, assetPath); }

    void Load(const std::string& packageName, const std::string& assetPath)
    {
        DisposeAndClear(m_LoadingHandle);
        LoadInternal(packageName, assetPath);
    }

    bool IsLoading() const { return m_LoadingHandle != nullptr; }

    /// Gives up the pending load and the loaded asset; the loader can load again.
    void ReleaseHandles()
    {
        DisposeAndClear(m_LoadingHandle);
        DisposeAndClear(m_RefHandle);
    }

    /// Gives up the pending load only; the loaded asset stays.
    void CancelLoading() { DisposeAndClear(m_LoadingHandle); }

    /// Forgets the loading handle, which the caller has disposed of. The loaded asset stays.
    void OnLoadError() override { m_LoadingHandle = nullptr; }

protected:
    /// Starts the load and stores its handle in `m_LoadingHandle`.
    virtual void LoadInternal(const std::string& packageName, const std::string& assetPath) = 0;

    /// Makes the finished load the loaded asset, in place of the former one.
    void SetRefHandleOnLoadCompeled(Ref<T> handle)
    {
        m_LoadingHandle = nullptr;
        DisposeAndClear(m_RefHandle);
        m_RefHandle = std::move(handle);
    }

    static void DisposeAndClear(Ref<T>& slot)
    {
        if (const Ref<T> handle = std::exchange(slot, nullptr))
        {
            handle->Dispose();
        }
    }

    Ref<T> m_LoadingHandle;
    Ref<T> m_RefHandle;
};

} // namespace Palomir
