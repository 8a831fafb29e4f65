#pragma once

#include "Engine/Scenes/SceneElement.h"

namespace Engine
{

class Transform;

/// A part of a scene object, which owns it. Make one with `AddComponent`; its constructor runs before it has an object.
/// Components that want the engine's calls derive from `Behaviour`.
class Component : public SceneElement
{
public:
    const Ref<SceneObject>& sceneObject() const { return m_SceneObject; }
    Ref<Transform> transform() const;

    /// A component goes by the name of its object.
    const std::string& name() const override;
    void setName(std::string name) final;

    /// Components of a lower order get each of the engine's calls earlier. It must be a constant of the class.
    virtual int executionOrder() const { return 0; }

protected:
    SceneObject& hostObject() const final;
    void DestroyNow() override;

private:
    friend class SceneElement;
    friend class SceneObject;
    friend class Transform;

    /// Makes whatever calls are due now that the object's active state may have changed.
    virtual void SyncLifecycle() {}
    /// Makes the last calls, once, and answers whether there were any.
    virtual bool EndLifecycle() { return false; }
    virtual void NotifyParentChanged() {}
    virtual void NotifyChildrenChanged() {}

    Ref<SceneObject> m_SceneObject;
};

} // namespace Engine
