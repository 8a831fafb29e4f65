/*
 * Scene objects are created, found by name or tag, switched on and off, and destroyed here. A
 * change of activity goes through `RefreshActive`, which first updates the flags of the subtree
 * and then runs the hooks, so a hook sees flags that are already settled. The object's place in
 * the hierarchy is kept by its transform, which must therefore be set before the scene, activity
 * or destruction code runs. Hooks may destroy or move objects, so `isDestroyed` is checked again
 * after them.
 */
#include "Engine/Scenes/SceneObject.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Scenes/ComponentBatch.h"
#include "Engine/Scenes/HierarchyBuilder.h"
#include "Engine/Scenes/Layers.h"
#include "Engine/Scenes/Scene.h"

#include <utility>

namespace Engine
{

// `m_IsActiveInHierarchy` is not listed, since `RefreshActive` derives it from the ancestors and
// the scene.
PMR_REFLECT(SceneObject, SceneElement)
{
    PMR_FIELD(m_Name);
    PMR_FIELD(m_Tag);
    PMR_FIELD(m_Layer);
    PMR_FIELD(m_IsActive);
    PMR_PROPERTY(transform);
    PMR_PROPERTY(activeSelf);
    PMR_METHOD(SetActive);
}

namespace
{

// The steps build on each other: the transform must exist before the object can be placed, and
// waking comes last so that whatever it sets off finds the name, the transform and the parent in
// place.
Ref<SceneObject> CreateIn(const Ref<Scene>& scene, std::string name, const Ref<Transform>& parent)
{
    const Ref<SceneObject> object = New<SceneObject>();
    object->setName(std::move(name));
    HierarchyBuilder::Assemble(*object, *New<Transform>(), nullptr);
    HierarchyBuilder::Place(*object, parent, scene);
    HierarchyBuilder::Wake(*object);
    return object;
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent)
{
    return CreateIn(Scenes::activeScene(), std::move(name), parent);
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name)
{
    return CreateIn(Scenes::templateScene(), std::move(name), nullptr);
}

// Any transform can start the path, not only a root. For "Arm/Hand" the slash is at 3: candidates
// named "Arm" are asked for "Hand". Without a slash, `substr(0, npos)` is the whole name. An
// inactive result is passed over and the search goes on with the next candidate.
Ref<SceneObject> SceneObject::Find(std::string_view nameOrPath)
{
    const std::size_t slash = nameOrPath.find('/');
    for (const Ref<Transform>& candidate : Scenes::FindAll<Transform>())
    {
        if (candidate->name() != nameOrPath.substr(0, slash))
        {
            continue;
        }
        const Ref<Transform> found =
            slash == std::string_view::npos ? candidate : candidate->Find(nameOrPath.substr(slash + 1));
        if (found && found->sceneObject()->activeInHierarchy())
        {
            return found->sceneObject();
        }
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag)
{
    return Scenes::FindActiveObject([&](const SceneObject& object) { return object.CompareTag(tag); });
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag)
{
    std::vector<Ref<SceneObject>> tagged;
    const auto collect = [&](SceneObject& object) {
        if (object.CompareTag(tag))
        {
            tagged.emplace_back(&object);
        }
        // Answering false, as for no match, keeps the search going, so that it visits the
        // remaining objects too.
        return false;
    };
    Scenes::FindActiveObject(collect);
    return tagged;
}

Ref<Scene> SceneObject::scene() const
{
    // Only a root holds its scene, so the answer for a child comes from the top of its hierarchy.
    return m_Transform->root()->m_Scene;
}

bool SceneObject::isTemplate() const
{
    return scene() == Scenes::templateScene();
}

void SceneObject::SetActive(bool active)
{
    // The flag is set even when an inactive ancestor keeps the object inactive; it then takes
    // effect once that ancestor is activated.
    if (std::exchange(m_IsActive, active) == active)
    {
        return;
    }
    const bool wasActive = m_IsActiveInHierarchy;
    RefreshActive();
    // The hooks run by `RefreshActive` may have destroyed the object or switched it back, so the
    // outcome is compared with the state before and not with `active`.
    if (!isDestroyed() && m_IsActiveInHierarchy != wasActive)
    {
        // Held over the call: the transform's listeners may replace it.
        const Ref<Transform> transform = m_Transform;
        transform->NotifyActivityChanged();
    }
}

void SceneObject::setLayer(int layer)
{
    // The check comes before the assignment, so a layer out of range leaves the old one in place.
    m_Layer = Layers::Check(layer);
}

void SceneObject::OnAfterDeserialize()
{
    // Reading the field in bypasses `setLayer`, so the range is checked here; the call is made
    // only for the error it raises.
    Layers::Check(m_Layer);
}

// An object has one transform, at the front of its components. A second one replaces a plain
// `Transform`, but is refused when the present one is of a derived type. Both checks come before
// the first change, so a refused component leaves the object as it was.
void SceneObject::Adopt(Component& component)
{
    if (component.m_SceneObject)
    {
        throw InvalidOperationError(Format("{0} belongs to an object already", component));
    }
    auto* const transform = dynamic_cast<Transform*>(&component);
    if (transform != nullptr && m_Transform && &m_Transform->GetType() != &TypeOf<Transform>())
    {
        throw InvalidOperationError(Format("'{0}' has a {1} already", m_Name, m_Transform->GetType()));
    }

    component.m_SceneObject = this;
    // Counted while the former transform is still linked, so that the parent's version grows as
    // well.
    NoteStructureChanged();
    if (transform != nullptr && m_Transform)
    {
        // `former` holds the old transform until its place, children and pose are handed over and
        // it is marked destroyed.
        const Ref<Transform> former = std::exchange(m_Transform, transform);
        m_Components.front() = transform;
        transform->TakeOver(*former);
        Lifetime::MarkDestroyed(*former);
        return;
    }
    if (transform != nullptr)
    {
        m_Transform = transform;
    }
    m_Components.emplace_back(&component);
}

void SceneObject::RefreshActive()
{
    if (isDestroyed())
    {
        return;
    }
    const Ref<Transform>& parent = m_Transform->parent();
    // A root has no parent to ask, so its scene decides: it can be active only while that scene is
    // loaded.
    const bool isParentActive =
        parent ? parent->sceneObject()->m_IsActiveInHierarchy : m_Transform->m_Scene->isLoaded();

    Detail::ComponentBatch changed;
    UpdateActiveFlags(isParentActive, changed);
    SyncLifecycles(changed);
}

void SceneObject::SyncLifecycles(const Detail::ComponentBatch& changed)
{
    // Sorting the whole batch gives one execution order across all the objects that changed,
    // rather than one order per object.
    changed.SortByExecutionOrder();
    changed.ForEach([](Component& component) { component.SyncLifecycle(); });
}

void SceneObject::UpdateActiveFlags(bool isParentActive, Detail::ComponentBatch& changed)
{
    const bool isActive = isParentActive && m_IsActive && !m_IsBeingDestroyed;
    // What lies below depends on this flag alone, so an unchanged flag ends the walk. If a parent
    // is activated while this object is itself switched off, the flag stays false and its subtree
    // is not visited.
    if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive)
    {
        return;
    }
    changed.Add(*this);
    NoteStructureChanged();
    for (const Ref<Transform>& child : m_Transform->children())
    {
        child->sceneObject()->UpdateActiveFlags(isActive, changed);
    }
}

void SceneObject::NoteStructureChanged()
{
    ++m_StructureVersion;
    if (m_Transform && m_Transform->m_Parent)
    {
        if (SceneObject* const parent = m_Transform->m_Parent->sceneObject().Get())
        {
            // One level up is enough: caches cover an object, its children and their components,
            // not anything deeper.
            ++parent->m_StructureVersion;
        }
    }
}

void SceneObject::DestroyNow()
{
    // A hook that destroys this object again comes back here and returns at once. The flag also
    // makes `UpdateActiveFlags` treat the object as inactive from now on.
    if (std::exchange(m_IsBeingDestroyed, true))
    {
        return;
    }

    // The whole hierarchy is disabled, then told of its end, while all of it can still be reached. Any of these hooks
    // may take a child away, or destroy an ancestor and this object with it.
    RefreshActive();
    while (!isDestroyed() && EndLifecycles())
    {
        // Again, for whatever those hooks have moved into the hierarchy.
    }
    if (isDestroyed())
    {
        return;
    }

    // Copied because `Unlink` clears the transform's parent, which is told only after the whole
    // tree is marked destroyed.
    const Ref<Transform> parent = m_Transform->parent();
    m_Transform->Unlink();
    MarkTreeDestroyed();
    if (parent)
    {
        parent->NotifyChildrenListeners();
    }
}

bool SceneObject::EndLifecycles()
{
    bool hasCalledOut = false;
    Detail::ComponentBatch batch;
    batch.AddWithDescendants(*this);
    const auto endIfStillBelow = [&](Component& component) {
        // An earlier hook in this batch may have moved the component's object out of the
        // hierarchy; it then lives on and must not be ended.
        if (component.transform()->IsChildOf(m_Transform))
        {
            hasCalledOut |= component.EndLifecycle();
        }
    };
    batch.ForEach(endIfStillBelow);
    return hasCalledOut;
}

// Works from the leaves up, and marks each object after its own components, so its transform can
// still be used to reach the children.
void SceneObject::MarkTreeDestroyed()
{
    for (const Ref<Transform>& child : m_Transform->children())
    {
        child->sceneObject()->MarkTreeDestroyed();
    }
    for (const Ref<Component>& component : m_Components)
    {
        Lifetime::MarkDestroyed(*component);
    }
    Lifetime::MarkDestroyed(*this);
}

} // namespace Engine
