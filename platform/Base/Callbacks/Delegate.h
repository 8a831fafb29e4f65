#pragma once

#include "Base/Objects/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine
{

template <class Signature>
class Func;

/// A callback without a result.
template <class... Args>
using Action = Func<void(Args...)>;

/// A method together with its object, as made by `Bind`. It converts to any `Func` that the method can serve.
template <class Class, class Method>
struct BoundMethod
{
    Class* object;
    Method Class::* method;
};

/// Binds a method without allocating and without keeping the object alive: the call is skipped once that is gone. Two
/// bindings of the same object and method are equal.
template <class T, class Class, class Method>
BoundMethod<Class, Method> Bind(T* object, Method Class::* method)
{
    static_assert(std::derived_from<T, Object> && std::derived_from<Class, Object>, "Bind needs an Object");
    if (object == nullptr)
    {
        Detail::RaiseNullReference(nullptr, typeid(T));
    }
    return {const_cast<std::remove_const_t<T>*>(object), method};
}

template <class T, class Class, class Method>
BoundMethod<Class, Method> Bind(const Ref<T>& object, Method Class::* method)
{
    return Bind(&*object, method);
}

namespace Detail
{

/// What a delegate calls, with the signature erased.
struct Callee
{
    Count<false> object;                      ///< The bound object or the closure; none for a free function.
    void* target = nullptr;                   ///< The same, as the class that the call needs.
    std::array<std::uintptr_t, 2> function{}; ///< The bytes of the method or function pointer.

    template <class Pointer>
    void Store(Pointer pointer)
    {
        static_assert(sizeof(pointer) <= sizeof(function));
        std::memcpy(function.data(), &pointer, sizeof(pointer));
    }

    template <class Pointer>
    Pointer Load() const
    {
        Pointer pointer;
        std::memcpy(&pointer, function.data(), sizeof(pointer));
        return pointer;
    }
};

template <class F>
struct Closure final : Object
{
    explicit Closure(F captured) : function(std::move(captured)) {}

    F function;
};

} // namespace Detail

/// A comparable callback, such as `Func<bool(int)>`: a bound method, a free function or a lambda. A lambda equals its
/// own copies, and allocates once when it captures something. A stored lambda never captures a raw `this`: capture a
/// `Ref` to keep the object alive, or a `Weak`.
///
/// The callee is held over the call, so a callback may replace or clear the delegate it was called through.
template <class Result, class... Args>
class Func<Result(Args...)>
{
public:
    Func() = default;
    Func(std::nullptr_t) {}
    Func(const Func&) = default;
    Func(Func&& other) noexcept { Swap(other); }
    ~Func() = default;

    template <class Class, class Method>
        requires std::is_invocable_r_v<Result, Method Class::*, Class*, Args...>
    Func(BoundMethod<Class, Method> bound) : m_Callee{Detail::Count<false>(bound.object->lifeline()), bound.object}
    {
        m_Callee.Store(bound.method);
        m_Invoke = [](const Detail::Callee& callee, Args... args) {
            const auto method = callee.Load<Method Class::*>();
            return static_cast<Result>((static_cast<Class*>(callee.target)->*method)(std::forward<Args>(args)...));
        };
    }

    template <class F>
        requires(!std::same_as<F, Func> && !std::is_member_pointer_v<F> && std::is_invocable_r_v<Result, F&, Args...>)
    Func(F function)
    {
        if constexpr (std::is_pointer_v<F>)
        {
            m_Callee.Store(function);
            m_Invoke = [](const Detail::Callee& callee, Args... args) {
                return static_cast<Result>(callee.Load<F>()(std::forward<Args>(args)...));
            };
        }
        else if constexpr (std::is_empty_v<F> && std::is_default_constructible_v<F>)
        {
            m_Invoke = [](const Detail::Callee&, Args... args) {
                return static_cast<Result>(F()(std::forward<Args>(args)...));
            };
            m_Callee.Store(m_Invoke);
        }
        else
        {
            const auto closure = New<Detail::Closure<F>>(std::move(function));
            m_Closure = closure;
            m_Callee.object = Detail::Count<false>(closure.identity());
            m_Callee.target = &closure->function;
            m_Invoke = [](const Detail::Callee& callee, Args... args) {
                return static_cast<Result>((*static_cast<F*>(callee.target))(std::forward<Args>(args)...));
            };
        }
    }

    Func& operator=(Func other) noexcept
    {
        Swap(other);
        return *this;
    }

    /// True when a call would reach something: the delegate is set and its object, if any, is not gone.
    explicit operator bool() const { return m_Invoke != nullptr && !m_Callee.object.isDestroyed(); }

    /// Raises `NullReferenceError` when not set. When the bound object is gone, gives a default result instead of
    /// calling.
    // Always inline: out of line, its own call and return cost half as much again as the call it makes.
    [[gnu::always_inline]] Result operator()(Args... args) const
    {
        Detail::Lifeline* const lifeline = m_Callee.object.identity();
        if (lifeline == nullptr)
        {
            if (m_Invoke == nullptr) [[unlikely]]
            {
                Detail::RaiseNullReference(false);
            }
            return m_Invoke(m_Callee, std::forward<Args>(args)...);
        }
        if (!lifeline->alive) [[unlikely]]
        {
            return Skipped();
        }
        const Detail::Count<true> held(lifeline);
        return m_Invoke(m_Callee, std::forward<Args>(args)...);
    }

    /// For optional callbacks: does nothing when not set.
    void InvokeIfSet(Args... args) const
    {
        if (m_Invoke != nullptr)
        {
            (*this)(std::forward<Args>(args)...);
        }
    }

    /// The object of a bound method; empty for anything else.
    Ref<Object> target() const
    {
        return m_Callee.object && !m_Closure ? m_Callee.object.identity()->object : static_cast<Object*>(nullptr);
    }

    std::size_t hash() const { return reinterpret_cast<std::uintptr_t>(m_Callee.target) * 31 + m_Callee.function[0]; }

    friend bool operator==(const Func& a, const Func& b)
    {
        return a.m_Callee.target == b.m_Callee.target && a.m_Callee.function == b.m_Callee.function;
    }

    friend bool operator==(const Func& function, std::nullptr_t) { return !function; }

private:
    static Result Skipped()
    {
        if constexpr (std::is_void_v<Result> || std::is_default_constructible_v<Result>)
        {
            return Result();
        }
        else
        {
            Detail::RaiseNullReference(true);
        }
    }

    void Swap(Func& other) noexcept
    {
        std::swap(m_Invoke, other.m_Invoke);
        std::swap(m_Callee, other.m_Callee);
        std::swap(m_Closure, other.m_Closure);
    }

    Result (*m_Invoke)(const Detail::Callee&, Args...) = nullptr;
    Detail::Callee m_Callee;
    Detail::Count<true> m_Closure;
};

} // namespace Engine

template <class Signature>
struct std::hash<Engine::Func<Signature>>
{
    std::size_t operator()(const Engine::Func<Signature>& function) const noexcept { return function.hash(); }
};
