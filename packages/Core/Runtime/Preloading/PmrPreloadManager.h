#pragma once

#include "Core/Runtime/Singletons/Singleton.h"
#include "Core/Runtime/Singletons/SingletonAsset.h"

#include <vector>

namespace Palomir
{

/// Takes settings through their two start-up steps, and holds them for the run. The game calls
/// `InitializeAfterPreload`.
class PmrPreloadManager : public SingletonManager<PmrPreloadManager>
{
public:
    /// Runs the first step; after `InitializeAfterPreload`, the second too.
    void Preload(const Ref<IPmrPreloadEvent>& preloadEvent);

    /// Runs the second step of everything preloaded, in order. Only the first call does anything.
    void InitializeAfterPreload();

    void OnCreate() override {}
    void GetSummary(std::string& text) override;

private:
    std::vector<Ref<IPmrPreloadEvent>> m_PreloadEvents;
    bool m_HasInitialized = false;
};

} // namespace Palomir
