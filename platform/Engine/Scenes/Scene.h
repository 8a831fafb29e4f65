#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Routines/Wait.h"
#include "Engine/Scenes/SceneObject.h"

#include <string>
#include <vector>

namespace Engine
{

enum class LoadSceneMode
{
    Single,   ///< Unloads the other scenes first, and becomes the active one.
    Additive, ///< Joins the loaded ones.
};

/// A list of root objects, which it holds. Once unloaded it reads as empty through every reference.
class Scene final : public virtual Object
{
public:
    Scene(std::string name, std::string path, bool isLoaded);

    const std::string& name() const { return m_Name; }
    /// The document it was read from, if any.
    const std::string& path() const { return m_Path; }

    /// False only for the scene that holds the templates.
    bool isLoaded() const { return m_IsLoaded; }

    std::vector<Ref<SceneObject>> GetRootObjects() const;

private:
    friend class Scenes;
    friend class Transform;

    std::string m_Name;
    std::string m_Path;
    bool m_IsLoaded;
    Detail::SiblingList m_Roots;
};

/// The loaded scenes. To load one from a file see `Documents::ReadScene`.
class Scenes
{
public:
    /// Where new objects go. When no scene is loaded, an empty one is made.
    static Ref<Scene> activeScene();
    static void SetActiveScene(const Ref<Scene>& scene);

    /// In the order of loading, without the two below.
    static const std::vector<Ref<Scene>>& loadedScenes();
    /// Holds the objects that are kept across scene loads.
    static const Ref<Scene>& persistentScene();
    static const Ref<Scene>& templateScene();

    /// Loads a scene that consists of the given template roots, which become live objects. With none, an empty scene.
    static Ref<Scene> Load(std::string name, LoadSceneMode mode, const std::vector<Ref<SceneObject>>& roots = {},
                           std::string path = {});

    /// The name of the one built-in scene, which holds no objects.
    static constexpr const char* k_EmptySceneName = "Empty";

    /// Loads a built-in scene by name during the next frame, and ends once it is loaded. Only "Empty" is built in;
    /// another name raises `KeyError` within the call.
    static Ref<IAwaitable> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

    /// Destroys the scene's objects within the call. Anything but a loaded scene is ignored.
    static void Unload(const Ref<Scene>& scene);

    /// Makes the object's root survive scene loads.
    static void KeepAcrossLoads(const Ref<SceneObject>& object);

    static Event<Ref<Scene>, LoadSceneMode>& onSceneLoaded();
    /// Raised when the scene's objects are gone, while the scene itself can still be asked for its name.
    static Event<Ref<Scene>>& onSceneUnloaded();

    /// Every component of the class or interface in the loaded scenes, in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false)
    {
        std::vector<Ref<T>> all;
        std::vector<Ref<T>> below;
        for (const Ref<SceneObject>& root : GetAllRootObjects())
        {
            if (includeInactive || root->activeInHierarchy())
            {
                root->GetComponentsInChildren(includeInactive, below);
                all.insert(all.end(), below.begin(), below.end());
            }
        }
        return all;
    }

    /// The first one on an active object, or empty.
    template <class T>
    static Ref<T> FindFirst()
    {
        const Ref<SceneObject> owner =
            FindActiveObject([](const SceneObject& object) { return object.GetComponent<T>() != nullptr; });
        return owner ? owner->GetComponent<T>() : nullptr;
    }

    /// The first active object, in hierarchy order, that passes the test. The test must not change the hierarchy.
    static Ref<SceneObject> FindActiveObject(FunctionRef<bool(SceneObject&)> isMatch);

    /// The roots of the loaded scenes, then those kept across loads.
    static std::vector<Ref<SceneObject>> GetAllRootObjects();

private:
    friend class FrameLoop;

    static void DestroyRoots(const Scene& scene);
    static void DestroyEverything();
};

} // namespace Engine
