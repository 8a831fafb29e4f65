#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <vector>

namespace Engine
{

/// One request to merge renderers, as `StaticBatchingUtility` recorded it.
struct StaticBatchingCall
{
    /// The object below which everything was merged, or the root of the batch when `sceneObjects` is given.
    Ref<SceneObject> root;
    /// The objects given to merge, in order; empty when everything below `root` was merged.
    std::vector<Ref<SceneObject>> sceneObjects;
    bool isWholeHierarchy = true;
};

/// Merges static renderers that share materials, so that they draw in fewer calls. Nothing is merged here: each request
/// is recorded for tests to read, and the renderers go on as they were.
class StaticBatchingUtility
{
public:
    /// Everything below the object, itself included.
    static void Combine(const Ref<SceneObject>& root);
    /// The given objects, as one batch whose root is `batchRoot`.
    static void Combine(const std::vector<Ref<SceneObject>>& sceneObjects, const Ref<SceneObject>& batchRoot);

    /// The requests so far, the oldest first.
    static const std::vector<StaticBatchingCall>& calls();
    static void ClearCalls();
};

} // namespace Engine
