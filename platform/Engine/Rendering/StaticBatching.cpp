/*
 * Appends each merge request to one shared list, which tests read back and clear. The list grows
 * until ClearCalls.
 */
#include "Engine/Rendering/StaticBatching.h"

#include "Base/Objects/Lifetime.h"

namespace Engine
{

namespace
{

std::vector<StaticBatchingCall>& recorded()
{
    return Immortal<std::vector<StaticBatchingCall>, StaticBatchingUtility>();
}

} // namespace

void StaticBatchingUtility::Combine(const Ref<SceneObject>& root)
{
    recorded().push_back({.root = root, .sceneObjects = {}, .isWholeHierarchy = true});
}

void StaticBatchingUtility::Combine(const std::vector<Ref<SceneObject>>& sceneObjects,
                                    const Ref<SceneObject>& batchRoot)
{
    // The list of objects is copied, so the caller may change its own afterwards.
    recorded().push_back({.root = batchRoot, .sceneObjects = sceneObjects, .isWholeHierarchy = false});
}

const std::vector<StaticBatchingCall>& StaticBatchingUtility::calls()
{
    // This is the live list, not a snapshot: later requests show up in it, and clearing empties
    // it.
    return recorded();
}

void StaticBatchingUtility::ClearCalls()
{
    recorded().clear();
}

} // namespace Engine
