#pragma once

#include "AssetPackageSupport/Runtime/Loaders/CallbackLoader.h"
#include "Base/Reflection/Value.h"

namespace Palomir
{

/// Loads one asset of the class `T` at a time. The handle that the callback gets stays the loader's.
template <class T>
class AssetRefLoaderAbstract : public CallbackLoader<AssetHandle>
{
public:
    bool IsValid() const override { return onAssetLoaded != nullptr; }

    Value loadContext; ///< Passed to the callback.
    std::uint32_t loadPriority = 0;
    Action<const Ref<AssetHandle>&, const Value&> onAssetLoaded;

protected:
    Ref<AssetHandle> StartLoad(ResourcePackage& package, const std::string& assetPath) override
    {
        return package.LoadAssetAsync<T>(assetPath, loadPriority);
    }

    void Deliver(const Ref<AssetHandle>& handle) override
    {
        SetRefHandleOnLoadCompeled(handle);
        onAssetLoaded(handle, Value(loadContext)); // A copy, since the callback may recycle the loader.
    }

    void ClearCallbacks() override { onAssetLoaded = nullptr; }
};

/// The base of a pooled loader `Self` of single `T` assets. Its next user inherits neither context nor priority.
template <class Self, class T>
class PooledAssetLoader : public PooledLoader<Self, AssetRefLoaderAbstract<T>>
{
public:
    void Recycle() override
    {
        this->loadContext = nullptr;
        this->loadPriority = 0;
        PooledLoader<Self, AssetRefLoaderAbstract<T>>::Recycle();
    }
};

/// The pooled loader of any kind of asset:
///
///     m_Loader = AssetRefLoader<Mesh>::Get();
///     m_Loader->onAssetLoaded = Bind(this, &Statue::OnMeshLoaded);
///     m_Loader->Load("Assets/Statue.asset");
///     ...
///     m_Loader->Recycle();
template <class T>
class AssetRefLoader final : public PooledAssetLoader<AssetRefLoader<T>, T>
{
};

} // namespace Palomir
