#pragma once

#include "Base/Objects/Ref.h"

#include <cstddef>

namespace Palomir::AI::BehaviorTree
{

/// A back link in one pointer, where `Weak` takes two, for a link that few calls read, kept in the very many nodes:
/// each read finds the object's `T` again by a checked cast. Like `Weak` it does not keep its object alive, reads as
/// empty once that is gone, and compares by identity.
template <class T>
class SlimWeak
{
public:
    SlimWeak() = default;
    SlimWeak(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    SlimWeak(const Ref<U>& object) : m_Count(object.identity())
    {
    }

    /// A reference that holds the object, or an empty one when it is gone.
    Ref<T> Lock() const { return Get(); }

    /// The object, or null when it is gone. For parameters and locals; never store it.
    T* Get() const { return m_Count ? dynamic_cast<T*>(m_Count.identity()->object) : nullptr; }

    /// Holds the object to the end of the expression. Raises `NullReferenceError` when it is gone.
    Ref<T> operator->() const { return Lock(); }

    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    friend bool operator==(const SlimWeak& link, const Ref<U>& object)
    {
        return link.m_Count.identity() == object.identity();
    }

private:
    Detail::Count<false> m_Count;
};

} // namespace Palomir::AI::BehaviorTree
