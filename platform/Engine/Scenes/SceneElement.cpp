/*
 * Implements adding, finding and messaging components for scene objects and components alike,
 * working on whatever hostObject returns. The searches share one predicate-based walk that stops
 * at the first match; a predicate that keeps answering false turns it into a full visit, which is
 * how lists are collected.
 */
#include "Engine/Scenes/SceneElement.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Scenes/ComponentBatch.h"
#include "Engine/Scenes/SceneObject.h"

namespace Engine
{

PMR_REFLECT(SceneElement, EngineObject)
{
}

namespace
{

Component* SearchOn(const SceneObject& object, FunctionRef<bool(Object&)> isMatch)
{
    for (const Ref<Component>& component : object.components())
    {
        // An entry may be empty, so it is checked before it is dereferenced.
        if (component && isMatch(*component))
        {
            return component.Get();
        }
    }
    return nullptr;
}

/// The object that is asked is always searched; only its descendants must be active.
Component* SearchDown(const SceneObject& object, bool includeInactive, FunctionRef<bool(Object&)> isMatch)
{
    if (Component* found = SearchOn(object, isMatch))
    {
        return found;
    }
    for (const Ref<Transform>& child : object.transform()->children())
    {
        const SceneObject& childObject = *child->sceneObject();
        // The object's own flag is enough here, since inactive levels further up were already
        // passed over. Asking for activity in the hierarchy would hide all descendants when the
        // search starts on an inactive object.
        if (!includeInactive && !childObject.activeSelf())
        {
            continue;
        }
        if (Component* found = SearchDown(childObject, includeInactive, isMatch))
        {
            return found;
        }
    }
    return nullptr;
}

// Unlike the downward search, this one also tests the starting object for activity. An inactive
// level is skipped but the climb goes on, because a parent can be active while its child is not.
Component* SearchUp(const SceneObject& object, bool includeInactive, FunctionRef<bool(Object&)> isMatch)
{
    for (Ref<Transform> level = object.transform(); level; level = level->parent())
    {
        const SceneObject& candidate = *level->sceneObject();
        if (!includeInactive && !candidate.activeInHierarchy())
        {
            continue;
        }
        if (Component* found = SearchOn(candidate, isMatch))
        {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Ref<Component> SceneElement::AddComponent(const Type& type)
{
    Ref<Component> component = type.CreateObject().As<Component>();
    // The cast yields an empty reference for a type that creates some other kind of object.
    if (!component)
    {
        throw ArgumentError(Format("{0} is not a component", type));
    }
    Attach(*component);
    return component;
}

Ref<Component> SceneElement::GetComponent(const Type& type) const
{
    return Search(Reach::Self, true, [&](Object& component) { return type.IsInstance(&component); });
}

Ref<Component> SceneElement::GetComponentInChildren(const Type& type, bool includeInactive) const
{
    return Search(Reach::Children, includeInactive, [&](Object& component) { return type.IsInstance(&component); });
}

void SceneElement::Attach(Component& component)
{
    // Adoption comes first, because the lifecycle depends on the object that the component is on,
    // and its hooks may ask for that object.
    hostObject().Adopt(component);
    component.SyncLifecycle();
}

void SceneElement::SendToEach(FunctionRef<void(Object&)> deliver) const
{
    // The receivers are gathered before the first delivery, so components that they add do not
    // join this round. Each delivery has its own guard, so a failing receiver does not keep the
    // message from the rest.
    Detail::ComponentBatch batch;
    batch.Add(hostObject());
    batch.ForEach([&](Component& component) { Guard([&] { deliver(component); }); });
}

Component* SceneElement::Search(Reach reach, bool includeInactive, FunctionRef<bool(Object&)> isMatch) const
{
    switch (reach)
    {
    case Reach::Children:
        return SearchDown(hostObject(), includeInactive, isMatch);
    case Reach::Parents:
        return SearchUp(hostObject(), includeInactive, isMatch);
    default:
        // Activity plays no part when just the object itself is searched, so includeInactive is
        // ignored.
        return SearchOn(hostObject(), isMatch);
    }
}

} // namespace Engine
