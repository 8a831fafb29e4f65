#pragma once

#include "AssetPackage/Handles.h"

#include <vector>

namespace Palomir
{

/// Owns one asset handle. If it ends while it holds one, `PmrMainThreadDisposeQueue` releases that later.
class AssetHandleHolder final : public virtual Object
{
public:
    explicit AssetHandleHolder(Ref<AssetHandle> handle = nullptr) : m_Handle(std::move(handle)) {}
    AssetHandleHolder(const AssetHandleHolder&) = delete;
    AssetHandleHolder& operator=(const AssetHandleHolder&) = delete;
    ~AssetHandleHolder() override;

    const Ref<AssetHandle>& target() const { return m_Handle; }

    /// Releases the handle held so far, unless it is this one.
    void Set(Ref<AssetHandle> handle);
    void Release() { Set(nullptr); }

private:
    Ref<AssetHandle> m_Handle;
};

/// Owns any number of handles of any kind, in the same way.
class AssetHandleHolderList final : public virtual Object
{
public:
    AssetHandleHolderList() = default;
    AssetHandleHolderList(const AssetHandleHolderList&) = delete;
    AssetHandleHolderList& operator=(const AssetHandleHolderList&) = delete;
    ~AssetHandleHolderList() override;

    /// An empty handle is ignored.
    void Add(Ref<HandleBase> handle);
    /// Releases them all, in the order they were added.
    void Release();

private:
    std::vector<Ref<HandleBase>> m_AssetHandles;
};

/// For destructors: has `PmrMainThreadDisposeQueue` release a handle that its owner did not. An empty one is ignored.
void ReleaseLater(const Ref<HandleBase>& handle);

} // namespace Palomir
