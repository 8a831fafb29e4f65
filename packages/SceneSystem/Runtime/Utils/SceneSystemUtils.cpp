/*
 * Looks up well-known scene objects by fixed names, and decides which objects count for navigation
 * baking. Some roots are searched for by name directly, while the designer's nodes are reached in
 * two steps: first the level designer object, then a path below its transform. Nothing is cached,
 * so a call sees the scene as it is at that moment and repeats the search.
 */
#include "SceneSystem/Runtime/Utils/SceneSystemUtils.h"

#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Scenes/Scene.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"

namespace Palomir
{

Ref<SceneObject> SceneSystemUtils::FindArtworkRootFromArtworkScene()
{
    return SceneObject::Find("[ArtworkSceneRoot]");
}

Ref<SceneObject> SceneSystemUtils::FindNavRootFromArtworkScene()
{
    using SceneSystem::TerrainSupport::TerrainMapSettings;
    for (const Ref<TerrainMapSettings>& settings : Scenes::FindAll<TerrainMapSettings>())
    {
        // Settings without a root are passed over, so the first one that has a root wins, and the
        // search by name is left for when none does.
        if (settings->navMeshRoot)
        {
            return settings->navMeshRoot->sceneObject();
        }
    }
    return SceneObject::Find("[NavRoot]");
}

Ref<SceneObject> SceneSystemUtils::FindEffectRootFromLevelDesigner()
{
    return LevelDesignerSceneUtils::FindNodeFromLevelDesigner("[Designer]EffectRoot");
}

Ref<SceneObject> SceneSystemUtils::FindSceneObjectRootFromLevelDesigner()
{
    return LevelDesignerSceneUtils::FindNodeFromLevelDesigner("[Designer]SceneObjectRoot");
}

Ref<SceneObject> SceneSystemUtils::FindCameraSecondTarget()
{
    return LevelDesignerSceneUtils::FindNodeFromLevelDesigner("MapCameraSecondTarget");
}

Ref<SceneObject> SceneSystemUtils::FindAudio3DRoot()
{
    return SceneObject::Find("[Designer]Audio3DRoot");
}

bool SceneSystemUtils::IsAINavigationBaker(const Ref<SceneObject>& sceneObject)
{
    // Any object with a parent counts, modifier or not, as the baking tools have always treated it.
    return sceneObject &&
           (sceneObject->GetComponent<NavMeshModifier>() || sceneObject->transform()->parent() != nullptr);
}

bool SceneSystemUtils::IsAINavigationBaker(const Ref<Transform>& transform)
{
    // The null test comes first because the object is read through the transform.
    return transform && IsAINavigationBaker(transform->sceneObject());
}

bool SceneSystemUtils::IsAINavigationBaker(const Ref<Component>& component)
{
    return component && IsAINavigationBaker(component->sceneObject());
}

Ref<SceneObject> LevelDesignerSceneUtils::FindLevelDesigner()
{
    return SceneObject::Find(k_LevelDesignerName);
}

Ref<SceneObject> LevelDesignerSceneUtils::FindOrNewLevelDesigner()
{
    if (Ref<SceneObject> designer = FindLevelDesigner())
    {
        return designer;
    }
    return SceneObject::Create(k_LevelDesignerName);
}

Ref<SceneObject> LevelDesignerSceneUtils::FindNodeFromLevelDesigner(std::string_view name)
{
    const Ref<SceneObject> designer = FindLevelDesigner();
    if (!designer)
    {
        // The plain lookup creates nothing, so a missing designer and a missing node look the same
        // to the caller.
        return nullptr;
    }
    const Ref<Transform> node = designer->transform()->Find(name);
    return node ? node->sceneObject() : nullptr;
}

Ref<SceneObject> LevelDesignerSceneUtils::FindOrNewNodeFromLevelDesigner(std::string_view name)
{
    const Ref<SceneObject> designer = FindOrNewLevelDesigner();
    if (const Ref<Transform> node = designer->transform()->Find(name))
    {
        return node->sceneObject();
    }
    const Ref<SceneObject> node = SceneObject::Create(std::string(name));
    // Attaching the node to the designer is what lets the next call find it there instead of
    // creating a second one.
    node->transform()->SetParent(designer->transform(), false);
    return node;
}

} // namespace Palomir
