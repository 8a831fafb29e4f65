#pragma once

#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"

namespace Palomir
{

/// A load that a routine waits on. A routine that is stopped, or whose object is destroyed, before it takes the
/// handle over is never resumed; its handle would then keep the asset loaded for ever, so this releases it later.
class PendingAssetHandle
{
public:
    explicit PendingAssetHandle(Ref<AssetHandle> handle) : m_Handle(std::move(handle)) {}
    PendingAssetHandle(const PendingAssetHandle&) = delete;
    PendingAssetHandle& operator=(const PendingAssetHandle&) = delete;
    ~PendingAssetHandle() { ReleaseLater(m_Handle); }

    const Ref<AssetHandle>& handle() const { return m_Handle; }
    /// Hands the handle over to whoever keeps or releases it from now on.
    Ref<AssetHandle> Take() { return std::exchange(m_Handle, nullptr); }

private:
    Ref<AssetHandle> m_Handle;
};

} // namespace Palomir
