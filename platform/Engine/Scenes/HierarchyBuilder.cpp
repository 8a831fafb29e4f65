/*
 * Builds a hierarchy in stages that callers run in order: objects are linked and filled with
 * components first, moved to their final place next, and woken last.
 */
#include "Engine/Scenes/HierarchyBuilder.h"

#include "Engine/Scenes/ComponentBatch.h"
#include "Engine/Scenes/Scene.h"

namespace Engine
{

void HierarchyBuilder::Assemble(SceneObject& object, Transform& transform, const Ref<Transform>& parent)
{
    object.Adopt(transform);
    transform.Link(parent, Scenes::templateScene());
}

void HierarchyBuilder::Add(SceneObject& object, Component& component)
{
    object.Adopt(component);
}

void HierarchyBuilder::Place(SceneObject& root, const Ref<Transform>& parent, const Ref<Scene>& scene)
{
    root.transform()->Link(parent, scene);
}

void HierarchyBuilder::Wake(const std::vector<Ref<SceneObject>>& roots)
{
    Detail::ComponentBatch changed;
    for (const Ref<SceneObject>& root : roots)
    {
        // Roots still in the template scene get false here, because that scene is created as not
        // loaded.
        root->UpdateActiveFlags(root->scene()->isLoaded(), changed);
    }
    SceneObject::SyncLifecycles(changed);
}

void HierarchyBuilder::Wake(SceneObject& root)
{
    // The parent is read first, since hooks that run during the refresh may move the root.
    const Ref<Transform> parent = root.transform()->parent();
    root.RefreshActive();
    if (parent)
    {
        parent->NotifyChildrenListeners();
    }
}

} // namespace Engine
