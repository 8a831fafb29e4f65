#pragma once

#include "AssetPackageSupport/Runtime/Handles/AssetHandleRefObject.h"

#include <algorithm>

namespace Palomir
{

/// Shares the loads of `T` assets by path. It holds one count on each request, and lets go of those that nobody else
/// has retained. Its owner calls `OnUpdate` regularly and `Release` at the end.
template <class T>
class AssetHandleRefObjectCache final : public virtual Object
{
public:
    using Request = AssetHandleRefObject<T>;

    AssetHandleRefObjectCache() { m_AssetCache.reserve(k_InitialCapacity); }

    /// The first call for a path only starts its load and gives nothing: ask again later.
    Ref<Request> GetFromCache(std::string_view assetPath)
    {
        const auto cached = std::ranges::find_if(
            m_AssetCache, [&](const Ref<Request>& request) { return request->assetPath == assetPath; });
        if (cached != m_AssetCache.end())
        {
            return *cached;
        }
        const Ref<Request> request = Request::Get(std::string(assetPath));
        request->Retain();
        request->RequestLoad();
        m_AssetCache.push_back(request);
        return nullptr;
    }

    /// Recycles the oldest request that only the cache holds: one per call, to spread the cost.
    void OnUpdate()
    {
        const auto unshared = std::ranges::find_if(
            m_AssetCache, [](const Ref<Request>& request) { return request->ReferencedCount() == 1; });
        if (unshared != m_AssetCache.end())
        {
            const Ref<Request> request = *unshared;
            m_AssetCache.erase(unshared);
            request->Recycle();
        }
    }

    /// Recycles every request, also those that others hold.
    void Release()
    {
        for (const Ref<Request>& request : std::exchange(m_AssetCache, {}))
        {
            request->Recycle();
        }
    }

private:
    static constexpr std::size_t k_InitialCapacity = 256;

    std::vector<Ref<Request>> m_AssetCache;
};

} // namespace Palomir
