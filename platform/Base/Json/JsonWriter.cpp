/*
 * Builds a JSON tree from described values, the counterpart of `JsonReader`. `WriteValue` chooses
 * by kind and recurses through lists, maps and fields, while references pass through the virtual
 * `WriteReference`. A discarded tree travels upwards as the sign for "leave this out":
 * `WriteFields` drops such a member, and places that must hold something turn it into null.
 * `m_OpenObjects` holds the path of objects now being written, which serves to find loops and to
 * bound the depth.
 */
#include "Base/Json/JsonWriter.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Base/Text/Parse.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

template <class T>
JsonTree WriteFloat(T number)
{
    // Through its shortest text, so that 0.1f is written as 0.1 and not as the double nearest to it.
    const std::string text = ToText(number);
    // Infinities and NaN stay text because JSON has no numbers for them; `JsonReader::ReadFloat`
    // accepts that text. For 0.1f, widening directly would give 0.10000000149011612.
    return std::isfinite(number) ? JsonTree(Parse<double>(text)) : JsonTree(text);
}

JsonTree WriteInteger(const Type& type, const void* address)
{
    const std::int64_t number = type.LoadInteger(address);
    // `EnumName` is compared with the number's own text to tell a real name from a bare number. A
    // value without a name is then written as a number, which the reader also takes.
    if (type.kind() == TypeKind::Enum && type.EnumName(number) != ToText(number))
    {
        return type.EnumName(number);
    }
    // `LoadInteger` returns a signed number, so the largest 64-bit unsigned value arrives as -1.
    // The cast restores 18446744073709551615.
    return type.shape().isSigned ? JsonTree(number) : JsonTree(static_cast<std::uint64_t>(number));
}

// For list elements, map values and the root, which cannot be left out. In a list, null also keeps
// the later elements at their index.
JsonTree OrNull(JsonTree tree)
{
    return tree.is_discarded() ? JsonTree() : std::move(tree);
}

} // namespace

JsonTree JsonWriter::Write(const Value& value)
{
    if (!value.hasValue())
    {
        return nullptr;
    }
    // The root object skips `WriteReference`, so it is written even when its class is shared by
    // reference, and it carries no "$type": the reader has to be told its class.
    if (const Ref<Object> object = value.object())
    {
        return WriteObject(*object, JsonTree::object());
    }
    Value copy = value;
    return OrNull(WriteValue(*copy.type(), copy.data()));
}

JsonTree JsonWriter::WriteReference(Object& object, const Type& declared, bool isOwned)
{
    const Type& type = object.GetType();
    // Tested before the search for loops, so a weak link back to a parent is left out and does not
    // raise.
    if (!isOwned || type.FindAttribute<SharedByReference>() != nullptr)
    {
        return JsonTree::value_t::discarded;
    }
    // Only objects still being written count. One that two neighbouring fields share is written
    // twice in full, and that is no loop.
    if (std::ranges::find(m_OpenObjects, &object) != m_OpenObjects.end())
    {
        if (!m_Options.ignoreReferenceLoops)
        {
            throw InvalidOperationError(Format("Cannot write JSON: a {0} refers back to itself", type));
        }
        return JsonTree::value_t::discarded;
    }
    // A plain `Object` is named even where `Object` is declared, so references written by
    // `WriteAny` always carry "$type".
    const bool needsName = &type != &declared || &type == &TypeOf<Object>();
    return WriteObject(object, needsName ? JsonTree{{"$type", type.fullName()}} : JsonTree::object());
}

JsonTree JsonWriter::WriteObject(Object& object, JsonTree tree)
{
    // With 256 objects open, the next one is refused. This stops the recursion on a long chain of
    // distinct objects, which the search for loops does not catch.
    if (m_OpenObjects.size() >= Json::k_MaxDepth)
    {
        throw InvalidOperationError("Cannot write JSON: the objects are nested too deep");
    }
    m_OpenObjects.push_back(&object);
    tree = WriteFields(object.GetType(), dynamic_cast<void*>(&object), std::move(tree));
    m_OpenObjects.pop_back();
    return tree;
}

JsonTree JsonWriter::WriteValue(const Type& type, void* address)
{
    const Detail::TypeShape& shape = type.shape();
    switch (shape.kind)
    {
    case TypeKind::Bool:
        return *static_cast<bool*>(address);
    case TypeKind::Char:
    case TypeKind::Integer:
    case TypeKind::Enum:
        return WriteInteger(type, address);
    case TypeKind::Float:
        return shape.size == sizeof(float) ? WriteFloat(*static_cast<float*>(address))
                                           : WriteFloat(*static_cast<double*>(address));
    case TypeKind::Text:
        return *static_cast<std::string*>(address);
    case TypeKind::Reference:
    case TypeKind::WeakReference:
    {
        const Ref<Object> object = shape.box(address).object();
        // An empty reference gives null, which clears the field on reading. A discarded result
        // leaves the member out, and the field then keeps its value.
        return object ? WriteReference(*object, *type.elementType(), shape.kind == TypeKind::Reference) : JsonTree();
    }
    case TypeKind::Optional:
        // The count is tested first because `front` needs an element.
        return shape.count(address) > 0 ? WriteList(type, address).front() : JsonTree();
    case TypeKind::List:
        return WriteList(type, address);
    case TypeKind::Map:
        return WriteMap(type, address);
    case TypeKind::Any:
        return WriteAny(*static_cast<Value*>(address));
    default:
        return WriteFields(type, address, JsonTree::object());
    }
}

JsonTree JsonWriter::WriteList(const Type& type, void* address)
{
    JsonTree list = JsonTree::array();
    const auto append = [&](void* element) { list.push_back(OrNull(WriteValue(*type.elementType(), element))); };
    for (std::size_t i = 0; i < type.shape().count(address); ++i)
    {
        type.shape().withElement(address, i, append);
    }
    return list;
}

JsonTree JsonWriter::WriteMap(const Type& type, void* address)
{
    const Type& keyType = *type.keyType();
    if (!keyType.isPrimitive() && keyType.kind() != TypeKind::Text && keyType.kind() != TypeKind::Enum)
    {
        throw InvalidOperationError(Format("Cannot write JSON: a {0} cannot be the name of a member", keyType));
    }
    JsonTree map = JsonTree::object();
    const auto add = [&](void* key, void* value) {
        // The key's text becomes the member name, and `JsonReader::ReadMap` parses it back through
        // `FromText`.
        map[keyType.shape().box(key).ToString()] = OrNull(WriteValue(*type.elementType(), value));
    };
    type.shape().forEachPair(address, add);
    return map;
}

JsonTree JsonWriter::WriteFields(const Type& type, void* self, JsonTree tree)
{
    if (!type.isDescribed())
    {
        throw InvalidOperationError(Format("Cannot write JSON: {0} has no PMR_REFLECT description", type));
    }
    // The hook runs before the fields are visited, so what it changes is what gets written.
    if (type.shape().beforeWrite != nullptr)
    {
        type.shape().beforeWrite(self);
    }
    const auto writeField = [&](const Field& field, void* address) {
        JsonTree member = WriteValue(*field.type, address);
        if (!member.is_discarded())
        {
            tree[field.name] = std::move(member);
        }
    };
    type.ForEachAuthoredField(self, writeField);
    return tree;
}

JsonTree JsonWriter::WriteAny(Value& value)
{
    if (!value.hasValue())
    {
        return nullptr;
    }
    if (const Ref<Object> object = value.object())
    {
        // Passed as owned, since a boxed reference does not say otherwise here.
        return WriteReference(*object, TypeOf<Object>(), true);
    }
    JsonTree tree = WriteValue(*value.type(), value.data());
    // These come back as what they were. Every other type needs its name.
    if (value.Is<bool>() || value.Is<std::string>() || value.Is<std::int64_t>() || value.Is<std::vector<Value>>())
    {
        return tree;
    }
    // A double is wrapped too: NaN is written as text and would come back as a string without its
    // type.
    return {{"$type", value.type()->fullName()}, {"$value", std::move(tree)}};
}

} // namespace Engine
