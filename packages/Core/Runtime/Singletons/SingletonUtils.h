#pragma once

#include "Core/Runtime/Singletons/Singleton.h"
#include "Engine/Scenes/Behaviour.h"

#include <string>

namespace Palomir
{

/// A plain object that draws gizmos when the `SingletonEditorInspector` that shows it is selected.
class IPmrDebugDrawGizmos : public virtual Object
{
public:
    virtual void OnDrawGizmosSelected(const Ref<Transform>& transform) = 0;
};

/// Gives a plain object a place in the editor's hierarchy. It does not keep the object alive.
class SingletonEditorInspector : public Behaviour
{
public:
    Ref<Object> target() const { return m_Target.Lock(); }
    void setTarget(const Ref<Object>& target) { m_Target = target; }

protected:
    void OnDrawGizmosSelected() override;

private:
    Weak<Object> m_Target;
};

/// Shows plain singletons in the editor. In a player every operation does nothing.
class SingletonUtils
{
public:
    /// Makes the `SingletonManagerSummary`.
    static void InitializeEditMode();
    static void RegisterSummary(const Ref<ISingletonSummary>& summary);

    /// Adds a child with an inspector for the target to the runtime root; by default it is named after the target's
    /// type.
    static void EditModeView(const Ref<Object>& target);
    static void EditModeView(const Ref<Object>& target, const std::string& name);

    static void RemoveEditModeView(const Ref<Object>& target);
    static void RemoveEditModeView(const std::string& name);
};

} // namespace Palomir
