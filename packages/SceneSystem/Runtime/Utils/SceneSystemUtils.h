#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <string_view>

namespace Palomir
{

/// Finds the named roots of a map scene. Each answer is empty when there is none; names are found by the engine's
/// search of active objects.
class SceneSystemUtils
{
public:
    /// "[ArtworkSceneRoot]".
    static Ref<SceneObject> FindArtworkRootFromArtworkScene();
    /// The navigation root of a loaded map settings that has one, otherwise "[NavRoot]".
    static Ref<SceneObject> FindNavRootFromArtworkScene();
    static Ref<SceneObject> FindEffectRootFromLevelDesigner();
    static Ref<SceneObject> FindSceneObjectRootFromLevelDesigner();
    static Ref<SceneObject> FindCameraSecondTarget();
    /// "[Designer]Audio3DRoot", wherever it is.
    static Ref<SceneObject> FindAudio3DRoot();

    /// True when the object carries a navigation-mesh modifier, and for any object that has a parent at all.
    static bool IsAINavigationBaker(const Ref<SceneObject>& sceneObject);
    static bool IsAINavigationBaker(const Ref<Transform>& transform);
    static bool IsAINavigationBaker(const Ref<Component>& component);
};

/// Finds and makes the level designer's nodes under "[LevelDesigner]".
class LevelDesignerSceneUtils
{
public:
    static constexpr const char* k_LevelDesignerName = "[LevelDesigner]";

    static Ref<SceneObject> FindLevelDesigner();
    /// The level designer, or a new one at the scene root.
    static Ref<SceneObject> FindOrNewLevelDesigner();
    /// The node at the relative path under the level designer; empty without one.
    static Ref<SceneObject> FindNodeFromLevelDesigner(std::string_view name);
    /// The node, or a new object of that name under the (found or new) level designer.
    static Ref<SceneObject> FindOrNewNodeFromLevelDesigner(std::string_view name);
};

} // namespace Palomir
