#pragma once

#include "AssetPackage/Handles.h"
#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/HashMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Palomir
{

class PmrWidgetBase;

/// One load of a widget template, pooled. The request handed to a callback is good only during that call: it is
/// recycled right after, so the callback instantiates the widget within the call and keeps the widget, never the
/// request. A callback that does not instantiate leaves the template loaded, held by nothing.
class PmrWidgetLoadRequest final : public virtual Object
{
public:
    using LoadCallback = Action<Ref<PmrWidgetLoadRequest>>;

    static constexpr int k_PoolSize = 128;

    /// A clone of the template under the parent, whose widget takes over the load's handle and releases it when
    /// destroyed. None when the load failed, or when the clone has no widget. A request instantiates once: a second
    /// call yields none, since one handle cannot have two owners.
    Ref<PmrWidgetBase> Instantiate(const Ref<Transform>& parent, bool stayWorldPos);
    /// Releases the handle.
    void Cancel();

    /// When the id is pending: forgets it, releases its handle and recycles the request; otherwise nothing.
    static void CancelLoad(std::uint32_t loadId);
    /// Cancels every pending load of that asset path.
    static void CancelLoad(const std::string& assetPath);
    /// The number of pending loads.
    static int GetLoadings();

    /// Delivers at once (answering 0) when the handle is done already; otherwise registers a new id and answers it.
    static std::uint32_t Start(Ref<AssetHandle> handle, LoadCallback callback, Ref<Object> argument);

    const Ref<AssetHandle>& handle() const { return m_Handle; }

    std::uint32_t loadID = 0; ///< While pending.
    LoadCallback onLoadWidget;
    Ref<Object> onLoadArg;

private:
    static Ref<PmrWidgetLoadRequest> Take(Ref<AssetHandle> handle, LoadCallback callback, Ref<Object> argument);
    void Recycle();
    void OnCompleted(const Ref<AssetHandle>& handle);
    /// Calls the callback, holding the request over it, then recycles the request.
    void Deliver();

    Ref<AssetHandle> m_Handle;
};

} // namespace Palomir
