/*
 * Keeps the process-wide set of scenes and moves objects through it. Loading registers a new
 * scene, unloads the former ones if asked to, then places the given roots, wakes them and raises
 * the event. Unloading goes the other way: the scene leaves the list first, then its objects are
 * destroyed, listeners are told, and the scene itself is marked destroyed. Two further scenes
 * stand outside the list of loaded ones, one for objects kept across loads and one for templates.
 */
#include "Engine/Scenes/Scene.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Routines/RunningRoutine.h"
#include "Engine/Scenes/HierarchyBuilder.h"

namespace Engine
{

PMR_REFLECT_ENUM(LoadSceneMode, Single, Additive);

namespace
{

struct World
{
    std::vector<Ref<Scene>> loaded;
    Ref<Scene> active;
    // The last argument decides whether objects placed here can be active: true for kept objects,
    // false for templates, which therefore stay asleep.
    Ref<Scene> persistent = New<Scene>("[Persistent]", "", true);
    Ref<Scene> templates = New<Scene>("[Templates]", "", false);
    Event<Ref<Scene>, LoadSceneMode> onSceneLoaded;
    Event<Ref<Scene>> onSceneUnloaded;
};

World& GetWorld()
{
    return Immortal<World>();
}

// Searches depth first, testing an object before its children. An inactive object is skipped
// together with everything below it.
SceneObject* FindActiveAmong(const std::vector<Ref<Transform>>& siblings, FunctionRef<bool(SceneObject&)> isMatch)
{
    for (const Ref<Transform>& sibling : siblings)
    {
        SceneObject& object = *sibling->sceneObject();
        if (!object.activeInHierarchy())
        {
            continue;
        }
        if (SceneObject* found = isMatch(object) ? &object : FindActiveAmong(sibling->children(), isMatch))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Scene::Scene(std::string name, std::string path, bool isLoaded)
    : m_Name(std::move(name)), m_Path(std::move(path)), m_IsLoaded(isLoaded)
{
}

std::vector<Ref<SceneObject>> Scene::GetRootObjects() const
{
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<Transform>& root : m_Roots.entries())
    {
        roots.push_back(root->sceneObject());
    }
    return roots;
}

Ref<Scene> Scenes::activeScene()
{
    World& world = GetWorld();
    // After the active scene was unloaded, the longest-loaded one that remains takes over. The
    // choice is stored, so later calls agree.
    if (!world.active)
    {
        if (world.loaded.empty())
        {
            world.loaded.push_back(New<Scene>("Untitled", "", true));
        }
        world.active = world.loaded.front();
    }
    return world.active;
}

void Scenes::SetActiveScene(const Ref<Scene>& scene)
{
    if (!Contains(GetWorld().loaded, scene))
    {
        throw ArgumentError("Only a loaded scene can be the active one");
    }
    GetWorld().active = scene;
}

const std::vector<Ref<Scene>>& Scenes::loadedScenes()
{
    return GetWorld().loaded;
}

const Ref<Scene>& Scenes::persistentScene()
{
    return GetWorld().persistent;
}

const Ref<Scene>& Scenes::templateScene()
{
    return GetWorld().templates;
}

Ref<Scene> Scenes::Load(std::string name, LoadSceneMode mode, const std::vector<Ref<SceneObject>>& roots,
                        std::string path)
{
    World& world = GetWorld();
    // A copy taken before the new scene joins, because unloading erases from the list during the
    // walk and the new scene must not be among those unloaded.
    const std::vector<Ref<Scene>> former = world.loaded;
    const Ref<Scene> scene = world.loaded.emplace_back(New<Scene>(std::move(name), std::move(path), true));
    if (mode == LoadSceneMode::Single)
    {
        // Active first, so that whatever the old scenes' hooks create has somewhere to go.
        world.active = scene;
        for (const Ref<Scene>& old : former)
        {
            Unload(old);
        }
    }

    // All roots are placed before any is woken, so hooks in one root can already find the others
    // in the scene.
    for (const Ref<SceneObject>& root : roots)
    {
        HierarchyBuilder::Place(*root, nullptr, scene);
    }
    HierarchyBuilder::Wake(roots);
    RaiseGuarded(world.onSceneLoaded, scene, mode);
    return scene;
}

namespace
{

Routine LoadBuiltInScene(std::string name, LoadSceneMode mode)
{
    co_await NextFrame();
    Scenes::Load(std::move(name), mode);
}

} // namespace

Ref<IAwaitable> Scenes::LoadSceneAsync(std::string name, LoadSceneMode mode)
{
    // Checked here rather than in the routine, so the caller gets the error at once and not a
    // frame later.
    if (name != k_EmptySceneName)
    {
        throw KeyError(Format("No built-in scene is named '{0}'.", name));
    }
    return RunningRoutine::Start(LoadBuiltInScene(std::move(name), mode));
}

void Scenes::Unload(const Ref<Scene>& scene)
{
    World& world = GetWorld();
    // The argument may refer to an element of the very list that is erased from below, so a
    // reference of our own keeps the scene reachable to the end.
    const Ref<Scene> held = scene;
    // Erasing first also stops a hook that unloads the same scene again: the second call finds
    // nothing and returns.
    if (std::erase(world.loaded, held) == 0)
    {
        return;
    }
    if (world.active == held)
    {
        // Cleared before the hooks run, so that objects they create go to another scene and not
        // into the one being emptied.
        world.active = nullptr;
    }
    DestroyRoots(*held);
    RaiseGuarded(world.onSceneUnloaded, held);
    Lifetime::MarkDestroyed(*held);
}

void Scenes::KeepAcrossLoads(const Ref<SceneObject>& object)
{
    // Templates are left where they are; moving one to the persistent scene would make it live.
    if (object->scene()->isLoaded())
    {
        // The whole hierarchy moves, since just a root can stand directly in a scene. No wake
        // follows, as both scenes count as loaded.
        object->transform()->root()->Link(nullptr, persistentScene());
    }
}

Event<Ref<Scene>, LoadSceneMode>& Scenes::onSceneLoaded()
{
    return GetWorld().onSceneLoaded;
}

Event<Ref<Scene>>& Scenes::onSceneUnloaded()
{
    return GetWorld().onSceneUnloaded;
}

Ref<SceneObject> Scenes::FindActiveObject(FunctionRef<bool(SceneObject&)> isMatch)
{
    for (const Ref<Scene>& scene : loadedScenes())
    {
        if (SceneObject* found = FindActiveAmong(scene->m_Roots.entries(), isMatch))
        {
            return found;
        }
    }
    return FindActiveAmong(persistentScene()->m_Roots.entries(), isMatch);
}

std::vector<Ref<SceneObject>> Scenes::GetAllRootObjects()
{
    std::vector<Ref<Scene>> scenes = loadedScenes();
    scenes.push_back(persistentScene());

    std::vector<Ref<SceneObject>> all;
    for (const Ref<Scene>& scene : scenes)
    {
        const std::vector<Ref<SceneObject>> roots = scene->GetRootObjects();
        all.insert(all.end(), roots.begin(), roots.end());
    }
    return all;
}

void Scenes::DestroyRoots(const Scene& scene)
{
    // A hook may turn a child into one more root, so go round until a pass destroys nothing.
    for (bool hasDestroyed = true; hasDestroyed;)
    {
        hasDestroyed = false;
        for (const Ref<SceneObject>& root : scene.GetRootObjects())
        {
            // The list is a snapshot. Destroying an earlier root may have destroyed this one too,
            // or a hook may have moved it to another scene or under a parent.
            if (root && root->scene() == &scene)
            {
                DestroyImmediate(root);
                // The reference reads as empty once its object is destroyed. A root that survives
                // does not count, so it cannot keep the loop going.
                hasDestroyed |= !root;
            }
        }
    }
}

void Scenes::DestroyEverything()
{
    // Walks a copy, because each unload shrinks the original list.
    for (const Ref<Scene>& scene : std::vector(loadedScenes()))
    {
        Unload(scene);
    }
    // One pass only: a singleton that a hook brings back to life must not keep the process from ending.
    for (const Ref<SceneObject>& root : persistentScene()->GetRootObjects())
    {
        DestroyImmediate(root);
    }
    DestroyRoots(*templateScene());
}

} // namespace Engine
