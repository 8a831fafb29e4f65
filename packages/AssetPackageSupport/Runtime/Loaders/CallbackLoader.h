#pragma once

#include "AssetPackageSupport/Runtime/Loaders/PmrAssetRefLoaderBase.h"
#include "Base/Collections/Lists.h"

#include <vector>

namespace Palomir
{

/// A loader that hands what it has loaded to a callback. A load that fails, or finishes while no callback is set, is
/// released and calls nobody.
template <class Handle>
class CallbackLoader : public PmrAssetRefLoaderBase<Handle>
{
public:
    void Release() override
    {
        ClearCallbacks();
        this->ReleaseHandles();
    }

protected:
    virtual Ref<Handle> StartLoad(ResourcePackage& package, const std::string& assetPath) = 0;
    /// Takes a successful load, whose handle is still the loading one, and calls back.
    virtual void Deliver(const Ref<Handle>& handle) = 0;
    virtual void ClearCallbacks() = 0;

    void LoadInternal(const std::string& packageName, const std::string& assetPath) override
    {
        const Ref<Handle> handle = StartLoad(*AssetPackages::GetPackage(packageName), assetPath);
        this->m_LoadingHandle = handle;
        handle->OnCompleted(Bind(this, &CallbackLoader::OnLoadCompleted));
    }

private:
    void OnLoadCompleted(const Ref<Handle>& handle)
    {
        if (handle->hasSucceeded() && this->IsValid())
        {
            Deliver(handle);
        }
        else
        {
            handle->Dispose();
            this->OnLoadError();
        }
    }
};

/// Gives the loader class `Self`, which derives from `Base` through this, a stack of free loaders.
template <class Self, class Base>
class PooledLoader : public Base
{
public:
    /// A loader without callbacks or handles. Give it back with `Recycle`.
    static Ref<Self> Get()
    {
        Ref<Self> loader = s_FreeLoaders().empty() ? New<Self>() : PopLast(s_FreeLoaders());
        loader->m_IsFree = false;
        return loader;
    }

    /// Recycling twice pools it once.
    void Recycle() override
    {
        this->Release();
        if (!std::exchange(m_IsFree, true))
        {
            s_FreeLoaders().emplace_back(static_cast<Self*>(this));
        }
    }

private:
    static std::vector<Ref<Self>>& s_FreeLoaders() { return Immortal<std::vector<Ref<Self>>, PooledLoader>(); }

    bool m_IsFree = false;
};

} // namespace Palomir
