#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Objects/EngineObject.h"

#include <vector>

namespace Engine
{

class Component;
class SceneObject;

/// The component operations that a scene object and each of its components both offer. `T` is a component class or an
/// interface. "In children" and "in parent" begin with the object itself; children are searched depth first.
class SceneElement : public EngineObject
{
public:
    /// Adds a component. On an active object its `Awake` and `OnEnable` run within the call. Adding a kind of
    /// `Transform` replaces the object's transform.
    template <class T>
    Ref<T> AddComponent()
    {
        Ref<T> component = New<T>();
        Attach(*component);
        return component;
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const
    {
        return First<T>(Reach::Self, true);
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        return First<T>(Reach::Children, includeInactive);
    }

    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const
    {
        return First<T>(Reach::Parents, includeInactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        return All<T>(Reach::Self, true);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        return All<T>(Reach::Children, includeInactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const
    {
        return All<T>(Reach::Parents, includeInactive);
    }

    /// These two replace the contents of a list that the caller keeps, and so do not allocate.
    template <class T>
    void GetComponents(std::vector<Ref<T>>& result) const
    {
        Collect(Reach::Self, true, result);
    }

    template <class T>
    void GetComponentsInChildren(bool includeInactive, std::vector<Ref<T>>& result) const
    {
        Collect(Reach::Children, includeInactive, result);
    }

    /// Delivers a message: calls `deliver(T&)`, in a guard, for each component of this object that is a `T`. The
    /// receivers may add and destroy components.
    template <class T, class Deliver>
    void Send(const Deliver& deliver) const
    {
        SendToEach([&](Object& component) {
            if (T* receiver = dynamic_cast<T*>(&component))
            {
                deliver(*receiver);
            }
        });
    }

    /// The same by run-time type. Adding raises `ArgumentError` for a type that is no component.
    Ref<Component> AddComponent(const Type& type);
    Ref<Component> GetComponent(const Type& type) const;
    Ref<Component> GetComponentInChildren(const Type& type, bool includeInactive = false) const;

protected:
    /// The scene object itself, or the one that the component is on.
    virtual SceneObject& hostObject() const = 0;

private:
    enum class Reach
    {
        Self,
        Children,
        Parents,
    };

    void Attach(Component& component);
    void SendToEach(FunctionRef<void(Object&)> deliver) const;

    /// Visits components until `isMatch` answers true, and returns that one.
    Component* Search(Reach reach, bool includeInactive, FunctionRef<bool(Object&)> isMatch) const;

    template <class T>
    Ref<T> First(Reach reach, bool includeInactive) const
    {
        T* found = nullptr;
        Search(reach, includeInactive,
               [&](Object& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }

    template <class T>
    void Collect(Reach reach, bool includeInactive, std::vector<Ref<T>>& result) const
    {
        result.clear();
        const auto collect = [&](Object& component) {
            if (T* match = dynamic_cast<T*>(&component))
            {
                result.emplace_back(match);
            }
            return false;
        };
        Search(reach, includeInactive, collect);
    }

    template <class T>
    std::vector<Ref<T>> All(Reach reach, bool includeInactive) const
    {
        std::vector<Ref<T>> result;
        Collect(reach, includeInactive, result);
        return result;
    }
};

} // namespace Engine
