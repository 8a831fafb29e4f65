#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Flags.h"
#include "Base/Reflection/Value.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine
{

/// Filters members: one matches when its kind (instance or static) and its visibility are both asked for.
enum class BindingFlags
{
    Default = 0,
    DeclaredOnly = 2, ///< Leave out inherited members.
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
    All = Instance | Static | Public | NonPublic,
};
PMR_FLAG_OPERATORS(BindingFlags)

/// What fields, properties and methods have in common. Members belong to their `Type` and live as long as the process.
/// A target is the object (or boxed record) to act on, and is ignored for a static member.
struct Member
{
    std::string name;
    const Type* declaringType = nullptr;
    bool isStatic = false;
    bool isPublic = true; ///< By default, unless the name begins with m_, s_ or _.
    std::vector<Value> attributes;

    /// For descriptions: `PMR_METHOD(Tick).NonPublic().With(Obsolete{})`.
    Member& Public();
    Member& NonPublic();

    template <class Attribute>
    Member& With(const Attribute& attribute)
    {
        attributes.push_back(Value::From(attribute));
        return *this;
    }

    /// The first attribute that is exactly the record `T`, or null.
    template <class T>
    const T* FindAttribute() const
    {
        for (const Value& attribute : attributes)
        {
            if (const T* found = attribute.TryGet<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    bool Matches(BindingFlags flags) const;

protected:
    /// The target as the declaring type. Raises `NullReferenceError` or `CastError` when it cannot be that.
    void* SelfIn(const Value& target) const;
};

struct Field : Member
{
    const Type* type = nullptr;
    bool isAuthored = false; ///< Cloned, saved and loaded.
    void* (*address)(void* self) = nullptr;

    Value GetValue(const Value& target) const;

    /// Raises `CastError` unless the value is of the field's exact type. A boxed record is changed in its box.
    void SetValue(Value& target, const Value& value) const;
    void SetValue(Value&& target, const Value& value) const { SetValue(target, value); }
};

struct Method : Member
{
    const Type* returnType = nullptr;
    std::vector<const Type*> parameterTypes; ///< For a `Ref<T>` parameter, `T`.
    Func<Value(void* self, std::span<const Value> arguments)> invoker;

    /// Raises `ArgumentError` for a wrong number of arguments and `CastError` for a wrong type. The method's own errors
    /// pass through unchanged.
    Value Invoke(const Value& target, std::span<const Value> arguments = {}) const;
};

struct Property : Member
{
    const Type* type = nullptr;
    Method getter;
    std::optional<Method> setter;

    Value GetValue(const Value& target) const;

    /// Raises `InvalidOperationError` when there is no setter.
    void SetValue(Value& target, const Value& value) const;
    void SetValue(Value&& target, const Value& value) const { SetValue(target, value); }
};

} // namespace Engine
