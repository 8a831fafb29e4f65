/*
 * Wraps the engine's instantiation and destruction of scene objects, adjusting one shared counter
 * before each call.
 */
#include "Core/Runtime/Extensions/CloneUtility.h"

#include "Engine/Scenes/Instantiate.h"

namespace Palomir
{

int CloneUtility::s_InstanceCount = 0;

Ref<SceneObject> CloneUtility::CloneSceneObject(const Ref<SceneObject>& go, const Ref<Transform>& parent,
                                                bool instantiateInWorldSpace)
{
    ++s_InstanceCount;
    return Instantiate(go, parent, instantiateInWorldSpace);
}

Ref<SceneObject> CloneUtility::CloneSceneObject(const Ref<SceneObject>& go, Vector3 pos, Quaternion rot,
                                                const Ref<Transform>& parent)
{
    ++s_InstanceCount;
    return Instantiate(go, pos, rot, parent);
}

Ref<Transform> CloneUtility::CloneTransform(const Ref<Transform>& node, const Ref<Transform>& parent,
                                            bool instantiateInWorldSpace)
{
    ++s_InstanceCount;
    return Instantiate(node, parent, instantiateInWorldSpace);
}

// Lowers the count for any object passed, whether it was cloned here or not. Three clones, a reset
// and then one destruction therefore give -1. Objects destroyed by other means stay counted.
void CloneUtility::DestorySceneObject(const Ref<SceneObject>& go)
{
    --s_InstanceCount;
    Destroy(go);
}

} // namespace Palomir
