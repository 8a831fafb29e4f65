#pragma once

#include "Base/Objects/Lifetime.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// The "[Runtime]" object that carries every `SingletonBehaviour` across scene loads.
class SingletonBehaviourRoot
{
public:
    /// Made on first use, once per run: after it is destroyed this reads as empty, so that nothing is revived while the
    /// application shuts down.
    static Ref<SceneObject> sceneObject();

    static void ResetStaticVariables();

private:
    static Ref<SceneObject>& s_SceneObject();

    static inline bool s_HasSceneObject = false;
};

/// The base of a component `T` that has one instance, added to the runtime root on first use and again after it was
/// destroyed. Its `Awake` runs before `Instance` is set, and so must not ask for it.
template <class T>
class SingletonBehaviour : public Behaviour
{
public:
    static Ref<T> Instance()
    {
        if (!hasInstance())
        {
            m_Instance() = SingletonBehaviourRoot::sceneObject()->AddComponent<T>();
            m_HasInstance = true;
        }
        return m_Instance();
    }

    static bool hasInstance() { return m_HasInstance && m_Instance(); }

    static void ResetStaticVariables()
    {
        m_HasInstance = false;
        m_Instance() = nullptr;
    }

protected:
    void OnDestroy() override { m_HasInstance = false; }

private:
    static Ref<T>& m_Instance() { return Immortal<Ref<T>, SingletonBehaviour>(); }

    static inline bool m_HasInstance = false;
};

/// The base of a component `T` that is placed in a scene and makes itself known when it wakes. The one that woke last
/// is the instance, and destroying any of them clears it. Overrides of the two hooks call these.
template <class T>
class SharedSingletonBehaviour : public Behaviour
{
public:
    /// Empty when there is none; never makes one.
    static Ref<T> Instance() { return s_Instance(); }
    static bool hasInstance() { return s_Instance() != nullptr; }
    static void ResetStaticVariables() { s_Instance() = nullptr; }

protected:
    void Awake() override { s_Instance() = static_cast<T*>(this); }
    void OnDestroy() override { ResetStaticVariables(); }

private:
    static Ref<T>& s_Instance() { return Immortal<Ref<T>, SharedSingletonBehaviour>(); }
};

} // namespace Palomir
