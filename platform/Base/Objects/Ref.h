#pragma once

#include "Base/Objects/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <new>
#include <typeinfo>
#include <utility>

namespace Engine
{

template <class T>
class Ref;
template <class T>
class Weak;
template <class T, class... Args>
Ref<T> New(Args&&... args);

namespace Detail
{

[[noreturn]] void RaiseNullReference(bool destroyed);
/// The same, naming the type that the reference was for and, while it still stands, the destroyed object's own class.
[[noreturn]] void RaiseNullReference(const Lifeline* lifeline, const std::type_info& referenced);
[[noreturn]] void RaiseInvalidCast(const std::type_info& from, const std::type_info& to);

/// One count on a lifeline, strong or weak: the part of `Ref` and `Weak` that does not depend on the object's class.
template <bool Strong>
class Count
{
public:
    Count() = default;

    explicit Count(Lifeline* lifeline) : m_Lifeline(lifeline)
    {
        if (m_Lifeline != nullptr)
        {
            Strong ? m_Lifeline->Retain() : m_Lifeline->RetainWeak();
        }
    }

    Count(const Count& other) : Count(other.m_Lifeline) {}
    Count(Count&& other) noexcept : m_Lifeline(other.m_Lifeline) { other.m_Lifeline = nullptr; }

    Count& operator=(Count other) noexcept
    {
        std::swap(m_Lifeline, other.m_Lifeline);
        return *this;
    }

    ~Count()
    {
        if (m_Lifeline != nullptr)
        {
            Strong ? m_Lifeline->Release() : m_Lifeline->ReleaseWeak();
        }
    }

    /// True while there is an object and it has not been destroyed.
    explicit operator bool() const { return m_Lifeline != nullptr && m_Lifeline->alive; }

    /// True when this refers to an object that is gone, as opposed to never having referred to one.
    bool isDestroyed() const { return m_Lifeline != nullptr && !m_Lifeline->alive; }

    /// What references are compared and hashed by. It stays the same when the object is destroyed.
    Lifeline* identity() const { return m_Lifeline; }

    /// Emptiness: also true once the object is destroyed.
    friend bool operator==(const Count& reference, std::nullptr_t) { return !reference; }

protected:
    Lifeline* m_Lifeline = nullptr;
};

template <bool A, bool B>
bool operator==(const Count<A>& a, const Count<B>& b)
{
    return a.identity() == b.identity();
}

template <bool Strong, std::derived_from<Object> T>
bool operator==(const Count<Strong>& reference, const T* object)
{
    return reference.identity() == (object != nullptr ? object->lifeline() : nullptr);
}

} // namespace Detail

/// The one reference type, for plain objects, components, assets and interfaces alike. It keeps its object alive unless
/// that is destroyed; from then on it reads as empty, but keeps its identity for comparing and hashing.
///
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref : public Detail::Count<true>
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    ~Ref() = default;

    /// From `this` or any other pointer to an object, also inside a constructor.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : Count(object != nullptr ? object->lifeline() : nullptr), m_Pointer(object)
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Count(other), m_Pointer(other.Get())
    {
    }

    /// The former object is let go last, so its destructor already sees the new value.
    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_Lifeline, other.m_Lifeline);
        std::swap(m_Pointer, other.m_Pointer);
        return *this;
    }

    /// The object, or null when empty. For parameters and locals; never store it.
    T* Get() const { return *this ? m_Pointer : nullptr; }

    /// Raises `NullReferenceError` when empty.
    T* operator->() const
    {
        if (!*this) [[unlikely]]
        {
            Detail::RaiseNullReference(m_Lifeline, typeid(T));
        }
        return m_Pointer;
    }

    T& operator*() const { return *operator->(); }

    template <class U>
    bool Is() const
    {
        return dynamic_cast<U*>(Get()) != nullptr;
    }

    /// The same object as a `U`, or an empty reference when it is none.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    /// The same object as a `U`; raises `CastError` when it is none. An empty reference gives an empty one.
    template <class U>
    Ref<U> Cast() const
    {
        Ref<U> result = As<U>();
        if (*this && !result)
        {
            Detail::RaiseInvalidCast(typeid(*m_Pointer), typeid(U));
        }
        return result;
    }

    /// True when no other `Ref` holds the object.
    bool isUnique() const { return m_Lifeline != nullptr && m_Lifeline->strong == 1; }

private:
    template <class U, class... Args>
    friend Ref<U> New(Args&&... args);
    friend class Weak<T>;

    T* m_Pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A back link: it does not keep its object alive, and reads as empty once that is gone.
template <class T>
class Weak : public Detail::Count<false>
{
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const Weak&) = default;
    Weak(Weak&&) noexcept = default;
    ~Weak() = default;

    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(U* object) : Count(object != nullptr ? object->lifeline() : nullptr), m_Pointer(object)
    {
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Ref<U>& other) : Count(other.identity()), m_Pointer(other.Get())
    {
    }

    Weak& operator=(Weak other) noexcept
    {
        std::swap(m_Lifeline, other.m_Lifeline);
        std::swap(m_Pointer, other.m_Pointer);
        return *this;
    }

    /// A reference that holds the object, or an empty one when it is gone.
    Ref<T> Lock() const
    {
        Ref<T> result;
        if (*this)
        {
            m_Lifeline->Retain();
            result.m_Lifeline = m_Lifeline;
            result.m_Pointer = m_Pointer;
        }
        return result;
    }

    /// The object, or null when it is gone. For parameters and locals; never store it.
    T* Get() const { return *this ? m_Pointer : nullptr; }

    /// Holds the object to the end of the expression. Raises `NullReferenceError` when it is gone.
    Ref<T> operator->() const { return Lock(); }

private:
    T* m_Pointer = nullptr;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(Ref<T>) -> Weak<T>;

/// Makes an object. The constructor must be public.
template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    static_assert(std::derived_from<T, Object>, "New<T> is for classes that derive from Object");
    static_assert(alignof(T) <= alignof(Detail::Lifeline));

    Detail::Construction construction(sizeof(T));
    Ref<T> result;
    result.m_Pointer = ::new (construction.storage()) T(std::forward<Args>(args)...);
    result.m_Lifeline = construction.Finish();
    return result;
}

/// The object's own text, or nothing for an empty reference; lets `Format` take references.
template <class T>
std::string ToText(const Ref<T>& reference)
{
    return reference ? reference.identity()->object->ToString() : std::string();
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>>
{
    std::size_t operator()(const Engine::Ref<T>& reference) const noexcept
    {
        return std::hash<const void*>()(reference.identity());
    }
};

template <class T>
struct std::hash<Engine::Weak<T>>
{
    std::size_t operator()(const Engine::Weak<T>& reference) const noexcept
    {
        return std::hash<const void*>()(reference.identity());
    }
};
