#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <optional>

namespace Engine
{

namespace Detail
{

struct Placement
{
    Ref<Transform> parent;
    bool worldPositionStays = false;
    std::optional<Vector3> position;
    Quaternion rotation = Quaternion::identity;
};

Ref<EngineObject> Instantiate(EngineObject& original, const Placement& placement);

} // namespace Detail

/// Clones a scene object with its descendants, the object of a component (giving that component's copy), or an asset.
/// Authored fields are copied, and references within the original point at the copies. The name gains "(Clone)".
///
/// An object's copy goes under the parent or else into the active scene, with the original's local pose unless
/// `worldPositionStays`. If it is active there, its components wake within the call, once all fields are set.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr, bool worldPositionStays = false)
{
    return Detail::Instantiate(*original, {parent, worldPositionStays}).template Cast<T>();
}

/// The same at a world pose.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation,
                   const Ref<Transform>& parent = nullptr)
{
    return Detail::Instantiate(*original, {parent, false, position, rotation}).template Cast<T>();
}

} // namespace Engine
