#pragma once

#include "Core/Runtime/Singletons/SingletonBehaviour.h"
#include "PoolSystem/Runtime/Loading/FrameBudgetQueue.h"
#include "PoolSystem/Runtime/Loading/InstantiateHandler.h"

#include <cstdint>
#include <string>

namespace Palomir
{

/// Loads templates from the default package for use outside any pool, and spreads the callbacks over frames. A callback
/// never comes within the call that asked for it.
class AssetSceneObjectInstantiateProcessor : public SingletonBehaviour<AssetSceneObjectInstantiateProcessor>
{
public:
    /// The most callbacks in a frame, and the milliseconds after which there is no further one. There is always one.
    static inline int instantiateHitMaxCount = 4;
    static inline float instantiateHitMaxTime = 50.0f;

    static void InstantiateSceneObjectAsync(std::string assetPath, InstantiateSceneObjectCallback callback,
                                            Value userData = {}, std::uint32_t priority = 0);
    static void LoadTemplateAsync(std::string assetPath, LoadTemplateCallback callback, Value userData = {},
                                  std::uint32_t priority = 0);

    /// For a handler whose load is over.
    void AddRequest(Ref<InstantiateHandler> handler) { m_Requests.Enqueue(std::move(handler)); }

protected:
    void Update() override;

private:
    FrameBudgetQueue<InstantiateHandler> m_Requests;
};

} // namespace Palomir
