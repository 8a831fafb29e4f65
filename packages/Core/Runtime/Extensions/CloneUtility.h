#pragma once

#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

/// Clones and destroys scene objects, and counts them for the statistics. The count follows the calls, whatever comes
/// of them.
class CloneUtility
{
public:
    /// Clones made minus clones destroyed.
    static int instanceCount() { return s_InstanceCount; }
    static void ResetInstanceCount() { s_InstanceCount = 0; }

    static Ref<SceneObject> CloneSceneObject(const Ref<SceneObject>& go, const Ref<Transform>& parent = nullptr,
                                             bool instantiateInWorldSpace = false);
    static Ref<SceneObject> CloneSceneObject(const Ref<SceneObject>& go, Vector3 pos, Quaternion rot,
                                             const Ref<Transform>& parent = nullptr);
    static Ref<Transform> CloneTransform(const Ref<Transform>& node, const Ref<Transform>& parent,
                                         bool instantiateInWorldSpace = false);

    /// Destroys the object at the end of the frame.
    static void DestorySceneObject(const Ref<SceneObject>& go);

private:
    static int s_InstanceCount;
};

} // namespace Palomir
