#pragma once

#include "Engine/Scenes/SceneObject.h"

namespace Engine
{

/// Puts hierarchies together in steps, so that no hook runs before every field is set. For cloning and for reading
/// documents; other code uses `SceneObject::Create` and `Instantiate`.
class HierarchyBuilder
{
public:
    /// Gives a blank object its transform and puts it under the parent, or else among the templates.
    static void Assemble(SceneObject& object, Transform& transform, const Ref<Transform>& parent);
    static void Add(SceneObject& object, Component& component);

    /// Moves a root under the parent, or else into the scene, keeping its local pose.
    static void Place(SceneObject& root, const Ref<Transform>& parent, const Ref<Scene>& scene);

    /// Makes the calls that follow from where the roots now stand. All of them are active before the first hook runs.
    static void Wake(const std::vector<Ref<SceneObject>>& roots);
    static void Wake(SceneObject& root);
};

} // namespace Engine
