#pragma once

#include "Base/Reflection/TypeShape.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine
{

namespace Detail
{

template <class T>
inline constexpr bool k_IsRef = false;
template <class T>
inline constexpr bool k_IsRef<Ref<T>> = true;
template <class T>
inline constexpr bool k_IsWeak = false;
template <class T>
inline constexpr bool k_IsWeak<Weak<T>> = true;

template <class T>
struct Referent;

template <template <class> class Reference, class T>
struct Referent<Reference<T>>
{
    using Class = T;
};

} // namespace Detail

/// A boxed value: nothing, a copy of any value, or a reference to an object. Access is by exact type (an `int` is not a
/// `float`), except that an object can be had as any of its classes and interfaces. Numbers, enums, vectors and colours
/// are held without allocating.
class Value
{
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    template <class T>
    Value(const Ref<T>& object) : m_Storage(Ref<Object>(object))
    {
    }
    template <class T>
    Value(const Weak<T>& object) : Value(object.Lock())
    {
    }
    template <std::derived_from<Object> T>
    Value(T* object) : m_Storage(Ref<Object>(object))
    {
    }

    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    Value(T value)
    {
        Store(value);
    }

    /// Boxes any value, records and lists included.
    template <class T>
    static Value From(const T& value)
    {
        if constexpr (std::is_convertible_v<T, Value>)
        {
            return value;
        }
        else
        {
            Value result;
            result.Store(value);
            return result;
        }
    }

    /// False when it holds nothing, or an object that has been destroyed.
    bool hasValue() const;

    /// The type of what it holds (an object's most derived type), or null.
    const Type* type() const;

    /// The object it holds; empty for anything else.
    Ref<Object> object() const;

    /// `T` is a value type, or `Ref<U>`.
    template <class T>
    bool Is() const
    {
        if constexpr (Detail::k_IsRef<T>)
        {
            return object().template Is<typename Detail::Referent<T>::Class>();
        }
        else
        {
            return m_Type == &TypeOf<T>();
        }
    }

    /// The held value, or null when it is not exactly a `T`.
    template <class T>
    const T* TryGet() const
    {
        static_assert(!Detail::k_IsRef<T>, "For objects use object().As<T>()");
        return Is<T>() ? static_cast<const T*>(data()) : nullptr;
    }

    /// Raises `CastError` when it holds something else. Nothing converts to an empty `Ref` or `Weak`.
    template <class T>
    T Get() const
    {
        if constexpr (std::is_same_v<T, Value>)
        {
            return *this;
        }
        else if constexpr (Detail::k_IsRef<T> || Detail::k_IsWeak<T>)
        {
            using Class = typename Detail::Referent<T>::Class;
            if (m_Type != nullptr)
            {
                RaiseNot(typeid(Class));
            }
            return object().template Cast<Class>();
        }
        else
        {
            if (!Is<T>())
            {
                RaiseNot(typeid(T));
            }
            return *static_cast<const T*>(data());
        }
    }

    /// The address of the held value; null for nothing and for an object.
    const void* data() const;
    void* data();

    /// As `Format` writes the held value; the type's name when it has no text of its own; empty for nothing.
    std::string ToString() const;

    /// Equal types and equal values; objects by identity. Records without `operator==` are never equal.
    friend bool operator==(const Value& a, const Value& b);

private:
    struct Small
    {
        alignas(8) std::array<std::byte, 24> bytes;
    };

    /// Owns a value of any size; copying the box copies the value.
    class Box
    {
    public:
        template <class T>
        Box(std::in_place_t, const T& value)
            : m_Value(new T(value), [](void* held) { delete static_cast<T*>(held); }),
              m_Copy([](const void* held) -> void* { return new T(*static_cast<const T*>(held)); })
        {
        }

        Box(const Box& other);
        Box(Box&&) noexcept = default;
        Box& operator=(const Box& other) { return *this = Box(other); }
        Box& operator=(Box&&) noexcept = default;
        ~Box() = default;

        void* data() const { return m_Value.get(); }

    private:
        std::unique_ptr<void, void (*)(void*)> m_Value;
        void* (*m_Copy)(const void*);
    };

    template <class T>
    void Store(const T& value)
    {
        m_Type = &TypeOf<T>();
        if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(Small) && alignof(T) <= alignof(Small))
        {
            ::new (m_Storage.emplace<Small>().bytes.data()) T(value);
        }
        else
        {
            m_Storage.emplace<Box>(std::in_place, value);
        }
    }

    [[noreturn]] void RaiseNot(const std::type_info& wanted) const;

    const Type* m_Type = nullptr; ///< Null for nothing and for an object.
    std::variant<Ref<Object>, Small, std::string, Box> m_Storage;
};

} // namespace Engine

#include "Base/Reflection/TypeOf.inl"
