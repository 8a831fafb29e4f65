/*
 * Tracks each template load from request to callback. Start either delivers a finished handle at
 * once or files the request under a new id in a shared table, where it stays until OnCompleted or
 * CancelLoad takes it out. Both ways out end in Recycle, which clears the request and hands it
 * back to the shared pool. As request objects are reused, a completion must prove that it still
 * belongs to the load it was bound for before anything is delivered.
 */
#include "GUI/Runtime/Loading/PmrWidgetLoadRequest.h"

#include "Core/Runtime/Pools/ObjectPool.h"
#include "Core/Runtime/Pools/TempList.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

namespace Palomir
{

namespace
{

struct LoadState
{
    Ref<ObjectPool<PmrWidgetLoadRequest>> s_Pool =
        New<ObjectPool<PmrWidgetLoadRequest>>(PmrWidgetLoadRequest::k_PoolSize);
    // Holds just the pending loads: Start adds an entry, and completion or cancelling erases it
    // before the request is recycled.
    HashMap<std::uint32_t, Ref<PmrWidgetLoadRequest>> s_Loadings;
    std::uint32_t s_LoadID = 0; ///< The last handed out.
};

LoadState& s_State()
{
    return Immortal<LoadState, PmrWidgetLoadRequest>();
}

} // namespace

Ref<PmrWidgetLoadRequest> PmrWidgetLoadRequest::Take(Ref<AssetHandle> handle, LoadCallback callback,
                                                     Ref<Object> argument)
{
    Ref<PmrWidgetLoadRequest> request = ObjectPoolExtensions::Get(s_State().s_Pool);
    request->m_Handle = std::move(handle);
    request->onLoadWidget = std::move(callback);
    request->onLoadArg = std::move(argument);
    return request;
}

std::uint32_t PmrWidgetLoadRequest::Start(Ref<AssetHandle> handle, LoadCallback callback, Ref<Object> argument)
{
    if (handle->isDone())
    {
        Take(std::move(handle), std::move(callback), std::move(argument))->Deliver();
        return 0;
    }
    LoadState& state = s_State();
    // The handle is copied here, not moved, because the subscription below still needs it.
    const Ref<PmrWidgetLoadRequest> request = Take(handle, std::move(callback), std::move(argument));
    // Incremented before use, so the first id is 1 and 0 keeps its meaning of "nothing pending".
    request->loadID = ++state.s_LoadID;
    // Filed before subscribing, so that a completion raised during the subscription would already
    // find its entry.
    state.s_Loadings.insert_or_assign(request->loadID, request);
    handle->OnCompleted(Bind(request.Get(), &PmrWidgetLoadRequest::OnCompleted));
    return request->loadID;
}

void PmrWidgetLoadRequest::OnCompleted(const Ref<AssetHandle>& handle)
{
    LoadState& state = s_State();
    const Ref<PmrWidgetLoadRequest>* pending = state.s_Loadings.Find(loadID);
    // A cancelled request has id 0, or has been reused for another load with another id and
    // handle; in either case this completion must not reach the callback.
    if (loadID == 0 || !pending || *pending != this || m_Handle != handle)
    {
        handle->Release();
        return;
    }
    // Erased before the callback runs, so cancelling this id from inside the callback finds
    // nothing and the count no longer includes it.
    state.s_Loadings.erase(loadID);
    Deliver();
}

void PmrWidgetLoadRequest::Deliver()
{
    // The table's reference may already be gone, so this one keeps the request alive until it is
    // back in the pool.
    const Ref<PmrWidgetLoadRequest> self = this;
    if (const LoadCallback callback = onLoadWidget)
    {
        callback(self);
    }
    Recycle();
}

void PmrWidgetLoadRequest::Recycle()
{
    // Only forgotten, not released: a delivered handle now belongs to the widget, or to nobody.
    m_Handle = nullptr;
    onLoadWidget = nullptr;
    onLoadArg = nullptr;
    // OnCompleted takes 0 as not pending.
    loadID = 0;
    s_State().s_Pool->Recycle(Ref<PmrWidgetLoadRequest>(this));
}

Ref<PmrWidgetBase> PmrWidgetLoadRequest::Instantiate(const Ref<Transform>& parent, bool stayWorldPos)
{
    if (!m_Handle)
    {
        return nullptr;
    }
    const Ref<SceneObject> clone = m_Handle->InstantiateSync(parent, stayWorldPos);
    const Ref<PmrWidgetBase> widget = clone ? clone->GetComponent<PmrWidgetBase>() : nullptr;
    if (widget)
    {
        // Emptying m_Handle moves ownership to the widget: a later Instantiate returns null and a
        // later Cancel releases nothing.
        widget->assetHandleHolder->Set(std::exchange(m_Handle, nullptr));
    }
    return widget;
}

void PmrWidgetLoadRequest::Cancel()
{
    if (m_Handle)
    {
        m_Handle->Release();
    }
}

void PmrWidgetLoadRequest::CancelLoad(std::uint32_t loadId)
{
    LoadState& state = s_State();
    const Ref<PmrWidgetLoadRequest>* pending = state.s_Loadings.Find(loadId);
    if (!pending)
    {
        return;
    }
    // Copied out first, because the erase destroys the entry that `pending` points to.
    const Ref<PmrWidgetLoadRequest> request = *pending;
    state.s_Loadings.erase(loadId);
    // Must come before Recycle, which forgets the handle without releasing it.
    request->Cancel();
    request->Recycle();
}

void PmrWidgetLoadRequest::CancelLoad(const std::string& assetPath)
{
    // The ids are gathered first because CancelLoad erases from the table, which must not change
    // while it is being iterated.
    std::vector<std::uint32_t> ids = ListPool<std::uint32_t>::Get();
    for (const auto& [id, request] : s_State().s_Loadings)
    {
        if (request->m_Handle && request->m_Handle->assetPath() == assetPath)
        {
            ids.push_back(id);
        }
    }
    for (const std::uint32_t id : ids)
    {
        CancelLoad(id);
    }
    ListPool<std::uint32_t>::Release(std::move(ids));
}

int PmrWidgetLoadRequest::GetLoadings()
{
    return static_cast<int>(s_State().s_Loadings.size());
}

} // namespace Palomir
