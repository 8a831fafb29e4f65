/*
 * Carries a template load from its start to the caller's callback, with one handler for clones and
 * one for bare handles. `Initialize` subscribes to the load, `Completed` queues the handler, and
 * `Execute` settles who owns the asset handle before it calls back. `Recycle` must come last, as
 * it empties the handler for its next use.
 */
#include "PoolSystem/Runtime/Loading/InstantiateHandler.h"

#include "AssetPackageSupport/Runtime/Handles/AssetPackageExtends.h"
#include "PoolSystem/Runtime/Loading/AssetSceneObjectInstantiateProcessor.h"

namespace Palomir
{

void InstantiateHandler::Initialize(Ref<AssetHandle> handle, Value data)
{
    assetHandle = std::move(handle);
    userData = std::move(data);
    assetHandle->callbackOnlyOnce = true;
    // Subscribing comes last, so that the completion finds the fields set. The captured reference
    // keeps the handler alive meanwhile.
    assetHandle->OnCompleted([self = Ref(this)](const Ref<AssetHandle>& completed) { self->Completed(completed); });
}

void InstantiateHandler::Recycle()
{
    userData = {};
    // Only the reference is dropped: `Execute` has already released the handle or passed it on.
    assetHandle = nullptr;
}

void InstantiateHandler::Completed(const Ref<AssetHandle>& handle)
{
    AssetSceneObjectInstantiateProcessor::Instance()->AddRequest(this);
}

Ref<AssetHandle> InstantiateHandler::ClaimHandle(bool isWanted) const
{
    // Checked at the handler's turn, not when the load ends, so a callback lost while queueing
    // still gets its handle released.
    if (isWanted && assetHandle->GetAssetObject<SceneObject>())
    {
        return assetHandle;
    }
    assetHandle->Release();
    return nullptr;
}

const Ref<ObjectPool<SceneObjectHandler>>& SceneObjectHandler::s_Pool()
{
    return StaticObjectPool<SceneObjectHandler>();
}

void SceneObjectHandler::Initialize(Ref<AssetHandle> handle, InstantiateSceneObjectCallback callback, Value data)
{
    m_Callback = std::move(callback);
    InstantiateHandler::Initialize(std::move(handle), std::move(data));
}

void SceneObjectHandler::Recycle()
{
    InstantiateHandler::Recycle();
    m_Callback = nullptr;
    // Comes after the clearing, because from here on the pool may hand this object to another
    // request.
    s_Pool()->Recycle(this);
}

void SceneObjectHandler::Execute()
{
    const Ref<AssetHandle> handle = ClaimHandle(m_Callback != nullptr);
    m_Callback.InvokeIfSet(handle ? AssetPackageExtends::CloneAssetReferencedSceneObject(handle, false) : nullptr,
                           userData);
}

const Ref<ObjectPool<TemplateLoadHandler>>& TemplateLoadHandler::s_Pool()
{
    return StaticObjectPool<TemplateLoadHandler>();
}

void TemplateLoadHandler::Initialize(Ref<AssetHandle> handle, LoadTemplateCallback callback, Value data)
{
    m_Callback = std::move(callback);
    InstantiateHandler::Initialize(std::move(handle), std::move(data));
}

void TemplateLoadHandler::Recycle()
{
    InstantiateHandler::Recycle();
    m_Callback = nullptr;
    s_Pool()->Recycle(this);
}

void TemplateLoadHandler::Execute()
{
    m_Callback.InvokeIfSet(ClaimHandle(m_Callback != nullptr), userData);
}

} // namespace Palomir
