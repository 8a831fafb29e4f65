#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "Base/Text/Format.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"
#include "Engine/Scenes/SceneObject.h"

#include <string>

namespace Palomir::AI::BehaviorTree
{

/// A node's setting that either has a value of its own or stands for a variable of the runner. It is a member of its
/// node, which binds it for the length of a run.
class SharedVariable
{
    PMR_DESCRIBED;

public:
    /// For display only.
    const std::string& variableName() const { return m_VariableName; }
    void setVariableName(std::string name) { m_VariableName = std::move(name); }

    /// The key among the runner's variables; 0 when not shared.
    int variableID() const { return m_VariableID; }
    bool IsShared() const { return m_VariableID != 0; }

    void Bind(const Weak<ActionRunner>& runner) { m_ActionRunner = runner; }
    void Reset() { m_ActionRunner = nullptr; }

protected:
    SharedVariable() = default;

    // The id last, so that a derived value of four bytes or less fills the room behind it.
    std::string m_VariableName;
    Weak<ActionRunner> m_ActionRunner;
    int m_VariableID = 0;
};

/// A `SharedVariable` of one type. While it is shared and unbound, reading or writing it raises `NullReferenceError`.
template <class T>
class SharedValue : public SharedVariable
{
    PMR_DESCRIBED;

public:
    SharedValue() = default;
    /// An unshared variable with this value.
    SharedValue(T value) : m_LocalValue(std::move(value)) {}
    SharedValue(const SharedValue&) = default;
    SharedValue& operator=(const SharedValue&) = default;
    virtual ~SharedValue() = default;

    /// The value to use: the runner's, else the tree file's default, else the local one. Raises `CastError` when the
    /// runner has a value of another type.
    virtual T sharedValue() const
    {
        T value = T();
        return IsShared() && GetValue(value) ? value : m_LocalValue;
    }

    /// Writes the runner's variable. An unshared one is a setting, and stays as it is.
    virtual void setSharedValue(const T& value)
    {
        if (IsShared())
        {
            SetValue(value);
        }
    }

    const T& localValue() const { return m_LocalValue; }
    /// Leaves the variable shared if it is.
    void setLocalValue(T value) { m_LocalValue = std::move(value); }
    virtual T GetLocalValue() const { return m_LocalValue; }

    /// Ties the variable to an id, with the value to fall back on.
    void SetSharedValue(int id, const T& defaultValue)
    {
        m_VariableID = id;
        m_LocalValue = defaultValue;
    }

    /// Makes the variable unshared, with this value.
    void SetLocalValue(const T& value) { SetSharedValue(0, value); }

    std::string ToString() const { return ToText(sharedValue()); }

protected:
    void SetValue(const T& value) { m_ActionRunner->SetSharedVariable(m_VariableID, Value::From(value)); }
    bool GetValue(T& value) const { return m_ActionRunner->TryGetSharedVariable(m_VariableID, value); }

private:
    T m_LocalValue = T();
};

using SharedInt = SharedValue<int>;
using SharedBool = SharedValue<bool>;
using SharedFloat = SharedValue<float>;
using SharedLong = SharedValue<std::int64_t>;
using SharedString = SharedValue<std::string>;
using SharedVector3 = SharedValue<Vector3>;
using SharedVector4 = SharedValue<Vector4>;
using SharedSceneObject = SharedValue<Ref<SceneObject>>;

} // namespace Palomir::AI::BehaviorTree
