// Builds the TypeShape of a C++ type at compile time. Part of Value.h, which it needs complete.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <vector>

namespace Engine
{

class TypeBuilder;

namespace Detail
{

/// Describes the class templates that use PMR_REFLECT_TEMPLATE; see Reflect.h.
template <class T>
void DescribeTemplate(TypeBuilder& description);
void SetDescription(Type& type, void (*describe)(TypeBuilder&), const char* packageName);

template <class T>
inline constexpr bool k_IsVector = false;
template <class T>
inline constexpr bool k_IsVector<std::vector<T>> = true;
template <class T>
inline constexpr bool k_IsArray = false;
template <class T, std::size_t N>
inline constexpr bool k_IsArray<std::array<T, N>> = true;
template <class T>
inline constexpr bool k_IsOptional = false;
template <class T>
inline constexpr bool k_IsOptional<std::optional<T>> = true;

template <class T>
concept HasSerializationHook =
    requires(T& value) { value.OnBeforeSerialize(); } || requires(T& value) { value.OnAfterDeserialize(); };

/// A map that stores itself through hooks counts as a record.
template <class T>
concept MapLike = !HasSerializationHook<T> && requires(T& map, const typename T::key_type& key) {
    { map[key] } -> std::same_as<typename T::mapped_type&>;
    map.begin();
};

template <class T>
constexpr TypeKind KindOf()
{
    // clang-format off
    if constexpr (std::is_same_v<T, bool>) { return TypeKind::Bool; }
    else if constexpr (std::is_same_v<T, char16_t>) { return TypeKind::Char; }
    else if constexpr (std::is_integral_v<T>) { return TypeKind::Integer; }
    else if constexpr (std::is_floating_point_v<T>) { return TypeKind::Float; }
    else if constexpr (std::is_same_v<T, std::string>) { return TypeKind::Text; }
    else if constexpr (std::is_enum_v<T>) { return TypeKind::Enum; }
    else if constexpr (std::is_same_v<T, Value>) { return TypeKind::Any; }
    else if constexpr (k_IsRef<T>) { return TypeKind::Reference; }
    else if constexpr (k_IsWeak<T>) { return TypeKind::WeakReference; }
    else if constexpr (k_IsVector<T> || k_IsArray<T>) { return TypeKind::List; }
    else if constexpr (k_IsOptional<T>) { return TypeKind::Optional; }
    else if constexpr (std::is_base_of_v<Object, T>) { return TypeKind::Class; }
    else if constexpr (MapLike<T>) { return TypeKind::Map; }
    else { return TypeKind::Record; }
    // clang-format on
}

/// The standard containers claim `==` whatever they hold, so ask their elements.
template <class T>
constexpr bool IsComparable()
{
    if constexpr (KindOf<T>() == TypeKind::List || KindOf<T>() == TypeKind::Optional)
    {
        return IsComparable<typename T::value_type>();
    }
    else
    {
        return std::equality_comparable<T> && !requires(T& container) { container.begin()->second; };
    }
}

template <class T>
constexpr void AddValueOperations(TypeShape& shape)
{
    if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>)
    {
        shape.box = [](const void* address) { return Value::From(*static_cast<const T*>(address)); };
        shape.unbox = [](const Value& value, void* address) { *static_cast<T*>(address) = value.Get<T>(); };
        shape.assign = [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (IsComparable<T>())
    {
        shape.equals = [](const void* a, const void* b) -> bool {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
    if constexpr (requires(const T& record) { record.ToString(); })
    {
        shape.toText = [](const void* record) -> std::string { return static_cast<const T*>(record)->ToString(); };
    }
    if constexpr (std::is_default_constructible_v<T>)
    {
        shape.withDefault = [](FunctionRef<void(void*)> visit) {
            T value = T();
            visit(&value);
        };
    }
}

template <class T>
constexpr void AddClassOperations(TypeShape& shape)
{
    shape.isAbstract = std::is_abstract_v<T>;
    shape.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    if constexpr (std::is_default_constructible_v<T>)
    {
        shape.createObject = []() -> Ref<Object> { return New<T>(); };
    }
}

template <class T>
constexpr void AddListOperations(TypeShape& shape)
{
    shape.element = &TypeOf<typename T::value_type>;
    shape.count = [](const void* list) { return static_cast<const T*>(list)->size(); };
    shape.resize = [](void* address, std::size_t count) {
        T& list = *static_cast<T*>(address);
        if constexpr (k_IsArray<T>)
        {
            return count == list.size();
        }
        else if constexpr (std::is_default_constructible_v<typename T::value_type>)
        {
            list.clear();
            list.resize(count);
        }
        return count == list.size();
    };
    shape.withElement = [](void* address, std::size_t index, FunctionRef<void(void*)> visit) {
        T& list = *static_cast<T*>(address);
        if constexpr (std::is_same_v<T, std::vector<bool>>)
        {
            bool bit = list[index];
            visit(&bit);
            list[index] = bit;
        }
        else
        {
            visit(&list[index]);
        }
    };
}

/// An optional is a list of at most one element.
template <class T>
constexpr void AddOptionalOperations(TypeShape& shape)
{
    shape.element = &TypeOf<typename T::value_type>;
    shape.count = [](const void* optional) -> std::size_t { return static_cast<const T*>(optional)->has_value(); };
    shape.resize = [](void* optional, std::size_t count) {
        *static_cast<T*>(optional) = count > 0 ? T(std::in_place) : T();
        return count <= 1;
    };
    shape.withElement = [](void* optional, std::size_t, FunctionRef<void(void*)> visit) {
        visit(&static_cast<T*>(optional)->value());
    };
}

template <class T>
constexpr void AddMapOperations(TypeShape& shape)
{
    using Key = typename T::key_type;
    using Mapped = typename T::mapped_type;
    shape.key = &TypeOf<Key>;
    shape.element = &TypeOf<Mapped>;
    shape.count = [](const void* map) -> std::size_t { return static_cast<const T*>(map)->size(); };
    shape.clear = [](void* map) { *static_cast<T*>(map) = T(); };
    shape.emplace = [](void* map, const void* key) -> void* {
        return &(*static_cast<T*>(map))[*static_cast<const Key*>(key)];
    };
    shape.forEachPair = [](const void* map, FunctionRef<void(void*, void*)> visit) {
        for (const auto& [key, value] : *static_cast<const T*>(map))
        {
            visit(const_cast<Key*>(&key), const_cast<Mapped*>(&value));
        }
    };
}

template <class T>
constexpr TypeShape MakeShape()
{
    constexpr TypeKind kind = KindOf<T>();
    TypeShape shape{.kind = kind, .size = sizeof(T), .isSigned = std::is_signed_v<T>};
    if constexpr (kind == TypeKind::Class)
    {
        AddClassOperations<T>(shape);
    }
    else
    {
        AddValueOperations<T>(shape);
    }

    if constexpr (kind == TypeKind::Enum)
    {
        shape.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    }
    else if constexpr (kind == TypeKind::Reference || kind == TypeKind::WeakReference)
    {
        shape.element = &TypeOf<typename Referent<T>::Class>;
    }
    else if constexpr (kind == TypeKind::List)
    {
        AddListOperations<T>(shape);
    }
    else if constexpr (kind == TypeKind::Optional)
    {
        AddOptionalOperations<T>(shape);
    }
    else if constexpr (kind == TypeKind::Map)
    {
        AddMapOperations<T>(shape);
    }

    if constexpr (requires(T& value) { value.OnBeforeSerialize(); })
    {
        shape.beforeWrite = [](void* address) { static_cast<T*>(address)->OnBeforeSerialize(); };
    }
    if constexpr (requires(T& value) { value.OnAfterDeserialize(); })
    {
        shape.afterRead = [](void* address) { static_cast<T*>(address)->OnAfterDeserialize(); };
    }
    return shape;
}

template <>
constexpr TypeShape MakeShape<void>()
{
    return {.kind = TypeKind::Void};
}

template <class T>
Type& MutableTypeOf()
{
    static constexpr TypeShape k_Shape = MakeShape<T>();
    Type& type = InternType(typeid(T), &k_Shape);
    if constexpr (requires { requires std::same_as<typename T::DescribedTemplate, T>; })
    {
        SetDescription(type, &DescribeTemplate<T>, nullptr);
    }
    return type;
}

} // namespace Detail

template <class T>
const Type& TypeOf()
{
    static const Type& type = Detail::MutableTypeOf<std::remove_cvref_t<T>>();
    return type;
}

} // namespace Engine
