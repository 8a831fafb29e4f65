#pragma once

#include "Base/Errors.h"
#include "Engine/Scenes/Component.h"

namespace Palomir
{

/// A guarded pointer to a pooled object. The object cleans it on its way back to the pool, so that whoever still holds
/// the pointer does not reach the object's next life.
class IPmrWeakPtr : public virtual Object
{
public:
    virtual bool isTargetVaild() const = 0;
    virtual void Clean() = 0;
};

/// The guarded pointer to a `T`. The target owns its pointer, so the pointer does not keep the target alive.
template <class T>
class PmrPoolObjectPtr : public IPmrWeakPtr
{
public:
    explicit PmrPoolObjectPtr(const Ref<T>& input)
        : m_Target(input), m_IsTargetComponent(input.template Is<Component>())
    {
    }

    Ref<T> target() const { return m_Target.Lock(); }
    bool isTargetVaild() const override { return m_IsVaild; }

    void Clean() override
    {
        m_IsVaild = false;
        m_Target = nullptr;
    }

    /// Raises `NullReferenceError` when the target is a component that was destroyed without cleaning this pointer.
    void EditModeCallTargetGuard() const
    {
        if (m_IsTargetComponent && m_Target.isDestroyed())
        {
            throw NullReferenceError("PmrEntityPtr target is NULL");
        }
    }

private:
    Weak<T> m_Target;
    bool m_IsVaild = true;
    bool m_IsTargetComponent; ///< A destroyed target can no longer be asked.
};

} // namespace Palomir
