#pragma once

#include "AssetPackageSupport/Runtime/Loaders/AssetRefLoader.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// The base of a component that shows one loaded `T` at a time: `runtimeLoader()->Load(path)` ends in `OnAssetLoaded`.
/// The asset is released with the component.
template <class T>
class PmrAssetRefLoaderBehaviour : public Behaviour
{
    PMR_REFLECT_TEMPLATE(PmrAssetRefLoaderBehaviour, Behaviour) {}

public:
    /// A component that was never active gets no `OnDestroy`.
    ~PmrAssetRefLoaderBehaviour() override { RecycleLoader(); }

    /// Taken from its pool on first use.
    Ref<AssetRefLoader<T>> runtimeLoader()
    {
        if (!m_RuntimeLoader)
        {
            m_RuntimeLoader = AssetRefLoader<T>::Get();
            m_RuntimeLoader->onAssetLoaded = Bind(this, &PmrAssetRefLoaderBehaviour::OnAssetLoaded);
        }
        return m_RuntimeLoader;
    }

    /// Gives up the pending load and the loaded asset; the component can load again.
    void ReleaseLoaded()
    {
        if (m_RuntimeLoader)
        {
            m_RuntimeLoader->ReleaseHandles();
        }
    }

protected:
    virtual void OnAssetLoaded(const Ref<AssetHandle>& handle, const Value& context) = 0;

    void OnDestroy() override { RecycleLoader(); }

private:
    void RecycleLoader()
    {
        if (const auto loader = std::exchange(m_RuntimeLoader, nullptr))
        {
            loader->Recycle();
        }
    }

    Ref<AssetRefLoader<T>> m_RuntimeLoader;
};

} // namespace Palomir
