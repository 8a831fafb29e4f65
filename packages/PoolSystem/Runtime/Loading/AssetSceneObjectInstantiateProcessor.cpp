/*
 * Starts template loads for callers outside the pools and hands out the results a few per frame.
 * Each request pairs a load handle with a pooled handler, which joins the queue here once its load
 * is over, and `Update` works that queue off.
 */
#include "PoolSystem/Runtime/Loading/AssetSceneObjectInstantiateProcessor.h"

#include "AssetPackage/AssetPackages.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(AssetSceneObjectInstantiateProcessor, Behaviour)
{
}

namespace
{

template <class Handler, class Callback>
void StartLoad(std::string assetPath, Callback callback, Value userData, std::uint32_t priority)
{
    auto handle = AssetPackages::defaultPackage()->LoadAssetAsync<SceneObject>(std::move(assetPath), priority);
    // The handler is taken only after the load call has returned, so a call that raises takes none
    // from the pool.
    ObjectPoolExtensions::Get(Handler::s_Pool())
        ->Initialize(std::move(handle), std::move(callback), std::move(userData));
}

} // namespace

void AssetSceneObjectInstantiateProcessor::InstantiateSceneObjectAsync(std::string assetPath,
                                                                       InstantiateSceneObjectCallback callback,
                                                                       Value userData, std::uint32_t priority)
{
    StartLoad<SceneObjectHandler>(std::move(assetPath), std::move(callback), std::move(userData), priority);
}

void AssetSceneObjectInstantiateProcessor::LoadTemplateAsync(std::string assetPath, LoadTemplateCallback callback,
                                                             Value userData, std::uint32_t priority)
{
    StartLoad<TemplateLoadHandler>(std::move(assetPath), std::move(callback), std::move(userData), priority);
}

void AssetSceneObjectInstantiateProcessor::Update()
{
    // With the default of 4, ten waiting handlers take three frames, as 4, 4 and 2, if the time
    // limit does not cut in.
    m_Requests.Run(instantiateHitMaxCount, instantiateHitMaxTime);
}

} // namespace Palomir
