/*
 * Ties the unloading of unused assets to the low-memory and late-update events, with a separate
 * pass limit for each.
 */
#include "AssetPackageSupport/Runtime/Facade/ApplicationEventListener.h"

#include "Core/Runtime/Application/PmrApplication.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

void AssetPackageInterface::ApplicationEventListener::OnRegisterApplicationEvent()
{
    constexpr const char* k_DisplayName = "AssetPackageInterface";
    const int order = PmrApplication::assetSystemMemoryTickExecuteOrder;
    // Both callbacks hold this copy, so it outlives the original and keeps the elapsed time
    // between frames.
    const auto copy = New<ApplicationEventListener>(*this);
    PmrApplication::ListenLowMemoryEvent(order, [copy] { copy->OnLowMemory(); }, k_DisplayName);
    PmrApplication::ListenLateUpdateEvent(
        order, [copy] { copy->OnLateUpdate(); }, k_DisplayName, UpdatePhase::LaterEnd);
}

void AssetPackageInterface::ApplicationEventListener::OnLateUpdate()
{
    m_UnloadUnusedAssetsTimePassed += Time::unscaledDeltaTime();
    if (m_UnloadUnusedAssetsTimePassed >= unloadUnusedAssetsInterval)
    {
        // Starts again from zero and drops any overshoot: with an interval of 10, reaching 10.3
        // resets to 0, not 0.3. An interval of 0 unloads on every late update.
        m_UnloadUnusedAssetsTimePassed = 0.0f;
        UnloadUnusedAssets(onUpdateUnloadUnusedAssetsLoopCount);
    }
}

void AssetPackageInterface::ApplicationEventListener::OnLowMemory() const
{
    UnloadUnusedAssets(onLowMemoryUnloadUnusedAssetsLoopCount);
}

} // namespace Palomir
