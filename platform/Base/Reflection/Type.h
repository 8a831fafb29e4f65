#pragma once

#include "Base/Reflection/Members.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class CodePackage;

/// Marks a class, and all that derive from it, as owned elsewhere: a field that refers to such an object links to it,
/// where a field that refers to a plain object owns it (so a copy copies it, and JSON holds it in place).
struct SharedByReference
{
};

/// A type at run time. Every C++ type has exactly one, from `TypeOf<T>()` or `Object::GetType()`; it lives as long as
/// the process, so hold it as `const Type*` and compare addresses. Bases and members are known only for a described
/// type (see Reflect.h).
class Type
{
public:
    struct Enumerator
    {
        std::string name;
        std::int64_t value = 0;
    };

    explicit Type(const std::type_info& info) : m_Info(info) {}
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// The described type of this full name in any loaded package, the earliest loaded first; or null.
    static const Type* Find(std::string_view fullName);

    /// The dotted name, such as "Palomir.AI.BehaviorTree.SequenceAction".
    const std::string& fullName() const;
    std::string name() const;
    /// Empty for a type in the global namespace.
    std::string namespaceName() const;
    std::string ToString() const { return fullName(); }

    /// The package whose code describes the type, or null.
    const CodePackage* package() const { return m_Package; }

    TypeKind kind() const { return shape().kind; }
    bool isDescribed() const { return m_Describe != nullptr; }
    bool isAbstract() const { return shape().isAbstract; }
    /// Booleans, characters, integers and floating-point numbers.
    bool isPrimitive() const;
    /// By the naming rule: an `I` and then a capital.
    bool isInterface() const;

    /// What a reference refers to, or a list, an optional or a map holds; otherwise null.
    const Type* elementType() const;
    const Type* keyType() const;

    /// Null for `Object`, an interface and a record without a base.
    const Type* baseType() const;
    /// Those it names itself, and those it inherits.
    std::vector<const Type*> interfaces() const;

    /// Whether `base` is above this type in its chain of base classes. Interfaces and the type itself do not count.
    bool IsSubclassOf(const Type& base) const;
    /// Whether `other` is this type, derives from it or implements it.
    bool IsAssignableFrom(const Type& other) const;
    bool IsInstance(const Value& value) const;

    /// The type's own attributes, then those of its base classes.
    std::vector<const Value*> attributes() const;

    /// The first attribute, own or inherited, that is exactly the record `T`; or null.
    template <class T>
    const T* FindAttribute() const
    {
        const Value* attribute = FindAttribute(TypeOf<T>());
        return attribute != nullptr ? attribute->TryGet<T>() : nullptr;
    }

    /// The first attribute, own or inherited, that is an instance of `attributeType`; or null.
    const Value* FindAttribute(const Type& attributeType) const;

    bool isConstructible() const;
    /// A default-constructed object or value. Raises `InvalidOperationError` when there is no such constructor.
    Value CreateInstance() const;
    /// The same for a class; raises `InvalidOperationError` for any other kind of type.
    Ref<Object> CreateObject() const;

    /// Members in the order described, the type's own before inherited ones.
    std::vector<const Field*> GetFields(BindingFlags flags = BindingFlags::All) const;
    std::vector<const Property*> GetProperties(BindingFlags flags = BindingFlags::All) const;
    std::vector<const Method*> GetMethods(BindingFlags flags = BindingFlags::All) const;

    /// The first member of that name, or null.
    const Field* GetField(std::string_view name, BindingFlags flags = BindingFlags::All) const;
    const Property* GetProperty(std::string_view name, BindingFlags flags = BindingFlags::All) const;
    const Method* GetMethod(std::string_view name, BindingFlags flags = BindingFlags::All) const;
    const Method* GetMethod(std::string_view name, std::span<const Type* const> parameterTypes,
                            BindingFlags flags = BindingFlags::All) const;

    const std::vector<Enumerator>& enumerators() const;
    /// The value's name ("A, B" for flags), or its number when it has none.
    std::string EnumName(std::int64_t value) const;
    /// The reverse of `EnumName`; numbers are accepted too.
    std::optional<std::int64_t> ParseEnum(std::string_view text) const;

    /// Reads a boolean, character, number, enum or text. None when the text is no such value, or for any other type.
    std::optional<Value> FromText(std::string_view text) const;

    // For code that walks values by address: the copier and the JSON reader and writer.

    const Detail::TypeShape& shape() const;
    /// Visits the authored fields of the instance at `self`, those of base classes first.
    void ForEachAuthoredField(void* self, FunctionRef<void(const Field&, void* address)> visit) const;
    /// Visits the authored fields of two instances of this type side by side, each field found through its own
    /// instance: a field may be kept outside the instance's bytes (a reference member), at no fixed distance from it.
    void ForEachAuthoredFieldPair(void* self, void* other,
                                  FunctionRef<void(const Field&, void* address, void* otherAddress)> visit) const;
    /// `self`, an instance of this type, as its base record or class `base`; or null.
    void* Upcast(void* self, const Type& base) const;
    /// The integer, enum or character at `address`. A 64-bit unsigned value keeps its bits.
    std::int64_t LoadInteger(const void* address) const;
    /// Stores nothing and answers false when the value does not fit.
    bool StoreInteger(void* address, std::int64_t value) const;

private:
    friend class TypeBuilder;
    friend Type& Detail::InternType(const std::type_info&, const Detail::TypeShape*);
    friend void Detail::SetDescription(Type&, void (*)(TypeBuilder&), const char*);

    /// Everything that a description says. Descriptions run on first use, so that starting a process costs nothing.
    struct Description
    {
        std::string fullName;
        const Type* base = nullptr;
        void* (*toBase)(void* self) = nullptr;
        std::vector<const Type*> interfaces;
        std::vector<Value> attributes;
        std::deque<Field> fields;
        std::deque<Property> properties;
        std::deque<Method> methods;
        std::vector<Enumerator> enumerators;
        bool isFlags = false;
    };

    const Description& description() const;

    template <class M>
    std::vector<const M*> Collect(std::deque<M> Description::* list, BindingFlags flags) const;

    const std::type_info& m_Info;
    const Detail::TypeShape* m_Shape = nullptr;
    const CodePackage* m_Package = nullptr;
    void (*m_Describe)(TypeBuilder&) = nullptr;
    mutable std::unique_ptr<Description> m_Description;
};

/// An enum value by name or number; none when the text is neither.
template <class Enum>
std::optional<Enum> TryParseEnum(std::string_view text)
{
    const std::optional<Value> value = TypeOf<Enum>().FromText(text);
    return value ? std::optional(value->Get<Enum>()) : std::nullopt;
}

} // namespace Engine
