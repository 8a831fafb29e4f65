#pragma once

#include "AssetPackageSupport/Runtime/Loaders/CallbackLoader.h"

namespace Palomir
{

/// The pooled loader of a file's content. It keeps nothing loaded: the callback gets a copy.
class RawFileLoader final : public PooledLoader<RawFileLoader, CallbackLoader<RawFileHandle>>
{
public:
    bool IsValid() const override { return onTextLoaded || onBinaryLoaded; }

    /// True whenever no load is under way.
    bool isDone() const { return !m_LoadingHandle || m_LoadingHandle->isDone(); }
    /// The load under way, if any.
    const Ref<RawFileHandle>& rawFileHandle() const { return m_LoadingHandle; }

    /// Only one is called: the text one if it is set. The first argument is the file's path on the device, or its asset
    /// path when it is packed inside a bundle.
    Action<const std::string&, const Bytes&> onBinaryLoaded;
    Action<const std::string&, const std::string&> onTextLoaded;

protected:
    Ref<RawFileHandle> StartLoad(ResourcePackage& package, const std::string& assetPath) override;
    void Deliver(const Ref<RawFileHandle>& handle) override;
    void ClearCallbacks() override;
};

} // namespace Palomir
