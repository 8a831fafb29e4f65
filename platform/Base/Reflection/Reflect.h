#pragma once

// One description of a type serves cloning, scene files, JSON, creation by name and the debugger. It stands at the top
// of the type's .cpp, in the type's own namespace, and names the base class and then any interfaces:
//
//     PMR_REFLECT(Beacon, Behaviour, ISwitchable)
//     {
//         PMR_FIELD(m_Period);
//     }
//
// To reach private members the class says PMR_DESCRIBED; (from Described.h) in its body. A type that has a public
// OnBeforeSerialize() or OnAfterDeserialize() gets them called around writing, reading and cloning.

#include "Base/Reflection/Described.h"
#include "Base/Reflection/Type.h"

#include <initializer_list>
#include <utility>

#define PMR_CONCAT_TOKENS(a, b) a##b
#define PMR_CONCAT(a, b) PMR_CONCAT_TOKENS(a, b)

/// Describes a class, record or enum. The base class must be a described one: skip any that is not.
#define PMR_REFLECT(Described, ...)                                              \
    template <class>                                                             \
    struct PmrDescription;                                                       \
    template <>                                                                  \
    struct PmrDescription<Described>                                             \
    {                                                                            \
        using Self = Described;                                                  \
        using Bases = ::Engine::Detail::BaseList<__VA_ARGS__>;                   \
        static void Describe(::Engine::TypeBuilder& description);                \
    };                                                                           \
    [[maybe_unused]] static const bool PMR_CONCAT(s_Described, __COUNTER__) =    \
        ::Engine::Detail::Register<PmrDescription<Described>>(PMR_PACKAGE_NAME); \
    void PmrDescription<Described>::Describe([[maybe_unused]] ::Engine::TypeBuilder& description)

/// The same for a class template, inside its body and followed by the block. It leaves the access private.
#define PMR_REFLECT_TEMPLATE(Described, ...)                                \
public:                                                                     \
    using DescribedTemplate = Described;                                    \
                                                                            \
private:                                                                    \
    template <class>                                                        \
    friend void ::Engine::Detail::DescribeTemplate(::Engine::TypeBuilder&); \
    using Self = Described;                                                 \
    using DescribedBases = ::Engine::Detail::BaseList<__VA_ARGS__>;         \
    static void DescribeMembers([[maybe_unused]] ::Engine::TypeBuilder& description)

/// Describes an enum in one statement: `PMR_REFLECT_ENUM(Phase, Early, Late);`.
#define PMR_REFLECT_ENUM(Enum, ...) PMR_DESCRIBE_ENUMERATORS(Enum, false, __VA_ARGS__)

/// The same for an enum whose values combine, and then read "A, B".
#define PMR_REFLECT_FLAGS(Enum, ...) PMR_DESCRIBE_ENUMERATORS(Enum, true, __VA_ARGS__)

#define PMR_DESCRIBE_ENUMERATORS(Enum, isFlags, ...)                                            \
    PMR_REFLECT(Enum)                                                                           \
    {                                                                                           \
        using enum Self;                                                                        \
        description.AddEnumerators<PmrDescription::Self>(#__VA_ARGS__, {__VA_ARGS__}, isFlags); \
    }                                                                                           \
    static_assert(true)

/// An authored field: cloned, saved and loaded.
#define PMR_FIELD(field) PMR_DESCRIBE_FIELD(field, true)

/// Run-time state that can be looked up by name, but that a clone starts without.
#define PMR_RUNTIME_FIELD(field) PMR_DESCRIBE_FIELD(field, false)

#define PMR_DESCRIBE_FIELD(field, isAuthored)                                                  \
    description.AddField(#field, ::Engine::TypeOf<decltype(Self::field)>(), isAuthored, false, \
                         [](void* self) -> void* { return &static_cast<Self*>(self)->field; })

#define PMR_STATIC_FIELD(field)                                                          \
    description.AddField(#field, ::Engine::TypeOf<decltype(Self::field)>(), false, true, \
                         [](void*) -> void* { return &Self::field; })

/// A property, instance or static: `PMR_PROPERTY(speed)` or `PMR_PROPERTY(speed, setSpeed)`.
#define PMR_PROPERTY(getter, ...) description.AddProperty<Self>(#getter, &Self::getter __VA_OPT__(, &Self::__VA_ARGS__))

/// A method, instance or static. For an overload call `description.AddMethod<Self>("Name", pointer)` directly.
#define PMR_METHOD(method) description.AddMethod<Self>(#method, &Self::method)

/// An attribute of the type: any record or object.
#define PMR_ATTRIBUTE(...) description.AddAttribute(::Engine::Value::From(__VA_ARGS__))

namespace Engine
{

/// Collects what a description says. The macros above are its interface.
class TypeBuilder
{
public:
    TypeBuilder(const Type& type, Type::Description& description) : m_Type(type), m_Description(description) {}

    /// Replaces the full name that follows from the C++ name.
    void SetFullName(std::string fullName);

    void AddAttribute(Value attribute);
    Member& AddField(const char* name, const Type& type, bool isAuthored, bool isStatic, void* (*address)(void*));

    template <class Self, class... Bases>
    void AddBases(Detail::BaseList<Bases...>)
    {
        (AddBase(TypeOf<Bases>(), [](void* self) -> void* { return static_cast<Bases*>(static_cast<Self*>(self)); }),
         ...);
    }

    template <class Self, class Function>
    Member& AddMethod(const char* name, Function function)
    {
        return Add(name, MakeMethod<Self>(function));
    }

    template <class Self, class Getter, class... Setter>
    Member& AddProperty(const char* name, Getter getter, Setter... setter)
    {
        return Add(name, MakeMethod<Self>(getter), std::optional<Method>{MakeMethod<Self>(setter)...});
    }

    template <class Enum>
    void AddEnumerators(std::string_view names, std::initializer_list<Enum> values, bool isFlags)
    {
        m_Description.isFlags = isFlags;
        for (const Enum value : values)
        {
            AddEnumerator(names, static_cast<std::int64_t>(value));
        }
    }

private:
    /// How a C++ parameter or result travels in a `Value`.
    template <class T>
    using Boxed = std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string_view>, std::string,
                                     std::remove_cvref_t<T>>;

    template <class Result, class... Parameters, class Call>
    static Method MakeInvoker(bool isStatic, Call call)
    {
        Method method;
        method.isStatic = isStatic;
        method.returnType = &Visible(TypeOf<Boxed<Result>>());
        method.parameterTypes = {&Visible(TypeOf<Boxed<Parameters>>())...};
        method.invoker = [call](void* self, std::span<const Value> arguments) {
            return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                if constexpr (std::is_void_v<Result>)
                {
                    call(self, arguments[Index].template Get<Boxed<Parameters>>()...);
                    return Value();
                }
                else
                {
                    return Value::From(call(self, arguments[Index].template Get<Boxed<Parameters>>()...));
                }
            }(std::index_sequence_for<Parameters...>());
        };
        return method;
    }

    template <class Self, class Result, class... Parameters>
    static Method MakeMethod(Result (*function)(Parameters...))
    {
        return MakeInvoker<Result, Parameters...>(
            true, [function](void*, auto... arguments) { return function(arguments...); });
    }

    template <class Self, class Class, class Result, class... Parameters>
    static Method MakeMethod(Result (Class::*method)(Parameters...))
    {
        return MakeInvoker<Result, Parameters...>(false, [method](void* self, auto... arguments) {
            return (static_cast<Self*>(self)->*method)(arguments...);
        });
    }

    template <class Self, class Class, class Result, class... Parameters>
    static Method MakeMethod(Result (Class::*method)(Parameters...) const)
    {
        return MakeInvoker<Result, Parameters...>(false, [method](void* self, auto... arguments) {
            return (static_cast<Self*>(self)->*method)(arguments...);
        });
    }

    /// A reference type shows as the class it refers to.
    static const Type& Visible(const Type& type);

    void AddBase(const Type& base, void* (*toBase)(void*));
    /// Takes the first name off the comma-separated `names`.
    void AddEnumerator(std::string_view& names, std::int64_t value);
    Member& Add(const char* name, Method method);
    Member& Add(const char* name, Method getter, std::optional<Method> setter);
    Member& Name(Member& member, const char* name) const;

    const Type& m_Type;
    Type::Description& m_Description;
};

namespace Detail
{

template <class Description>
bool Register(const char* packageName)
{
    const auto describe = [](TypeBuilder& builder) {
        builder.AddBases<typename Description::Self>(typename Description::Bases());
        Description::Describe(builder);
    };
    SetDescription(MutableTypeOf<typename Description::Self>(), describe, packageName);
    return true;
}

template <class T>
void DescribeTemplate(TypeBuilder& description)
{
    description.AddBases<T>(typename T::DescribedBases());
    T::DescribeMembers(description);
}

} // namespace Detail

} // namespace Engine
