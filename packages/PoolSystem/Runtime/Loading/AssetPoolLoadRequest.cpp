/*
 * Carries a spawn request to the loader in a pooled object: Create fills it, Execute hands it
 * over, and Recycle clears it and gives it back. The processor runs its queue on every update,
 * within a limit on count and on time.
 */
#include "PoolSystem/Runtime/Loading/AssetPoolLoadRequest.h"

#include "Base/Reflection/Reflect.h"
#include "PoolSystem/Runtime/Loading/AssetPoolLoader.h"

#include <limits>

namespace Palomir
{

PMR_REFLECT(AssetPoolLoadRequestProcessor, Behaviour)
{
}

const Ref<ObjectPool<AssetPoolLoadRequest>>& AssetPoolLoadRequest::s_Pool()
{
    return StaticObjectPool<AssetPoolLoadRequest, std::numeric_limits<int>::max()>();
}

Ref<AssetPoolLoadRequest> AssetPoolLoadRequest::Create(std::string_view poolname, std::string_view assetName,
                                                       LoadSpawnPoolCallback callback, Value userData,
                                                       std::uint32_t prority)
{
    // A reused object still has its old names and priority, so every field is set again below.
    Ref<AssetPoolLoadRequest> request = ObjectPoolExtensions::Get(s_Pool());
    request->poolname = poolname;
    request->assetName = assetName;
    request->callback = std::move(callback);
    request->userData = std::move(userData);
    request->prority = prority;
    return request;
}

void AssetPoolLoadRequest::Execute()
{
    AssetPoolLoader::SpawnSceneObject(this);
}

void AssetPoolLoadRequest::Recycle()
{
    // Cleared before the return, so an idle request does not keep the caller's data or callback
    // alive.
    userData = {};
    callback = nullptr;
    s_Pool()->Recycle(this);
}

void AssetPoolLoadRequestProcessor::Update()
{
    m_Requests.Run(AssetPoolLoadRequest::instantiateHitMaxCount, AssetPoolLoadRequest::instantiateHitMaxTime);
}

} // namespace Palomir
