#pragma once

#include "Core/Runtime/Pools/PmrPoolObjectPtr.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

/// A guarded pointer to a pooled object, valid until its target cleans it on the way back to the pool. Holders test
/// `isTargetVaild` before each use. The target owns its pointer, so the pointer does not keep the target alive.
template <class T>
class WeakPtr : public virtual IPmrWeakPtr
{
public:
    WeakPtr() = default;
    /// Valid even for an empty reference.
    explicit WeakPtr(const Ref<T>& o) : m_Object(o), m_Valid(true) {}

    /// The target. Asking a pointer that is not valid logs an error and gives none.
    Ref<T> Object_() const
    {
        if (!m_Valid)
        {
            EngineLog::Error("please use IsValid to check If Object Valid");
        }
        return rawObject();
    }

    Ref<T> rawObject() const { return m_Object.Lock(); }
    bool isTargetVaild() const override { return m_Valid; }

    /// As `isTargetVaild`, but first cleans a pointer whose target is missing.
    bool IsVaildSafe()
    {
        if (m_Valid && !m_Object)
        {
            Clean();
        }
        return m_Valid;
    }

    void Clean() override
    {
        m_Object = nullptr;
        m_Valid = false;
    }

private:
    Weak<T> m_Object;
    bool m_Valid = false;
};

/// The test for a guarded pointer that may itself be missing.
class WeakPtrUtils
{
public:
    static bool IsVaild(const Ref<IPmrWeakPtr>& ptr) { return ptr && ptr->isTargetVaild(); }
};

/// The opposite of `WeakPtrUtils::IsVaild`.
class WeakPtrUtls
{
public:
    static bool IsNullOrEmpty(const Ref<IPmrWeakPtr>& self) { return !WeakPtrUtils::IsVaild(self); }
};

} // namespace Palomir
