#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Objects/Ref.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine
{

class Value;

enum class TypeKind : std::uint8_t
{
    Void,
    Bool,
    Char, ///< One UTF-16 unit, `char16_t`.
    Integer,
    Float,
    Text,
    Enum,
    Record, ///< Any other type without identity.
    Class,  ///< Derives from `Object`.
    Reference,
    WeakReference,
    List,
    Optional,
    Map,
    Any, ///< `Value` itself.
};

namespace Detail
{

using TypeGetter = const Type& (*)();

/// What the compiler knows of a type, as operations on untyped addresses. An operation that the type lacks is null.
/// This is the raw material of `Type`, the copier and the JSON code; nothing else should need it.
struct TypeShape
{
    TypeKind kind = TypeKind::Record;
    std::size_t size = 0;
    bool isSigned = false;
    bool isAbstract = false;
    TypeGetter element = nullptr; ///< What a reference refers to, or a list, an optional or a map holds.
    TypeGetter key = nullptr;

    Value (*box)(const void* address) = nullptr;
    void (*unbox)(const Value& value, void* address) = nullptr;
    void (*assign)(const void* from, void* to) = nullptr;
    bool (*equals)(const void* a, const void* b) = nullptr;
    std::string (*toText)(const void* record) = nullptr;
    void (*withDefault)(FunctionRef<void(void*)> visit) = nullptr;
    void (*beforeWrite)(void* address) = nullptr;
    void (*afterRead)(void* address) = nullptr;

    Ref<Object> (*createObject)() = nullptr;
    void* (*fromObject)(Object* object) = nullptr;

    std::size_t (*count)(const void* list) = nullptr;
    bool (*resize)(void* list, std::size_t count) = nullptr; ///< Empties first. False when the length is fixed.
    void (*withElement)(void* list, std::size_t index, FunctionRef<void(void*)> visit) = nullptr;

    void (*clear)(void* map) = nullptr;
    void* (*emplace)(void* map, const void* key) = nullptr;
    void (*forEachPair)(const void* map, FunctionRef<void(void* key, void* value)> visit) = nullptr;
};

/// The one `Type` of a C++ type. The shape may be null when the caller has only an object's run-time type.
Type& InternType(const std::type_info& info, const TypeShape* shape);

} // namespace Detail

/// The `Type` of `T`, described or not. Defined in Value.h.
template <class T>
const Type& TypeOf();

} // namespace Engine
