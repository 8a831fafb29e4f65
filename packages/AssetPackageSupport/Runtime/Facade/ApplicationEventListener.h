#pragma once

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Core/Runtime/Application/PmrApplicationBehaviourAbstract.h"

namespace Palomir
{

/// Unloads unused assets periodically, late in the frame, and when the system is low on memory. The game fills the
/// fields and passes it to `PmrApplication::ListenApplicationEvent`; changes after that have no effect.
class AssetPackageInterface::ApplicationEventListener final : public IPmrApplicationEvent
{
public:
    /// Registers a copy of this listener, for the rest of the application's life.
    void OnRegisterApplicationEvent() override;

    void OnLateUpdate();
    void OnLowMemory() const;

    float unloadUnusedAssetsInterval = 0.0f;        ///< Unscaled seconds between the periodic unloads.
    int onUpdateUnloadUnusedAssetsLoopCount = 0;    ///< The most passes of a periodic unload.
    int onLowMemoryUnloadUnusedAssetsLoopCount = 0; ///< The most passes on low memory.

private:
    float m_UnloadUnusedAssetsTimePassed = 0.0f;
};

} // namespace Palomir
