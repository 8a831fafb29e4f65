/*
 * Walks a JSON tree and a type description side by side and stores what it reads at raw addresses.
 * `ReadValue` chooses by kind, and lists, maps, optionals and fields call back into it for their
 * parts. References go through the virtual `ReadReference`, which makes an object and fills it by
 * the same path. `Step` locals keep the shared `m_Place` in line with the recursion, so that
 * `Fail` can name where reading stopped. Failures leave by exception, and values stored before one
 * stay stored.
 */
#include "Base/Json/JsonReader.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine
{

// The length is taken before anything is appended, so the destructor can cut back to exactly that
// point. Names are joined with dots and indices stand in brackets, giving places such as
// `items[2].name`.
JsonReader::Step::Step(JsonReader& reader, std::string_view member) : m_Place(reader.m_Place), m_Length(m_Place.size())
{
    m_Place.append(m_Place.empty() ? "" : ".").append(member);
}

JsonReader::Step::Step(JsonReader& reader, std::size_t index) : m_Place(reader.m_Place), m_Length(m_Place.size())
{
    m_Place += Format("[{0}]", index);
}

JsonReader::Step::~Step()
{
    // Right as long as steps end in the reverse order of their making, as locals do. When an error
    // unwinds them, `Fail` has already put the full place into its message.
    m_Place.resize(m_Length);
}

JsonReader::JsonReader(std::string sourceName, bool isStrict)
    : m_SourceName(std::move(sourceName)), m_IsStrict(isStrict)
{
}

Value JsonReader::Read(const JsonTree& tree, const Type& type)
{
    if (type.kind() == TypeKind::Class)
    {
        return tree.is_null() ? nullptr : ReadReference(tree, type);
    }
    if (!type.isConstructible())
    {
        Fail(Format("{0} cannot be read", type));
    }
    Value result;
    // The address is known only inside the callback, so the value is both read and boxed there.
    const auto readAndBox = [&](void* address) {
        ReadValue(tree, type, address);
        result = type.shape().box(address);
    };
    type.shape().withDefault(readAndBox);
    return result;
}

void JsonReader::Fill(const JsonTree& tree, Object& target)
{
    // `Object` can be a virtual base, so its address need not be where the whole object starts.
    // `dynamic_cast<void*>` gives the start of the most derived object, which belongs with the
    // run-time type passed beside it.
    ReadFields(tree, target.GetType(), dynamic_cast<void*>(&target));
}

Ref<Object> JsonReader::ReadReference(const JsonTree& tree, const Type& declared)
{
    const Type& type = CreatableType(tree, declared);
    // Refused before anything is made, so that the text runs no constructor of a type it may not create.
    if (type.FindAttribute<SharedByReference>() != nullptr)
    {
        Fail(Format("a {0} cannot be created here", type));
    }
    Ref<Object> object = type.CreateObject();
    Fill(tree, *object);
    return object;
}

Ref<Object> JsonReader::Create(const JsonTree& tree, const Type& declared) const
{
    return CreatableType(tree, declared).CreateObject();
}

const Type& JsonReader::CreatableType(const JsonTree& tree, const Type& declared) const
{
    Expect(tree.is_object(), "an object", tree);
    const Type* named = FindNamedType(tree);
    const Type& type = named != nullptr ? *named : declared;
    if (type.kind() != TypeKind::Class || !type.isConstructible())
    {
        Fail(Format("{0} cannot be created; name a concrete class as \"$type\"", type));
    }
    // Asked of the description, so that outside text never gets a constructor of its own choosing run.
    if (!declared.IsAssignableFrom(type))
    {
        Fail(Format("{0} is not a {1}", type, declared));
    }
    return type;
}

const Type* JsonReader::FindNamedType(const JsonTree& tree) const
{
    const auto name = tree.find("$type");
    if (name == tree.end())
    {
        return nullptr;
    }
    // Checked first because `get_ref` on another kind of value raises the JSON library's own
    // error, which does not name the place.
    Expect(name->is_string(), "a type name", *name);
    const Type* type = Type::Find(name->get_ref<const std::string&>());
    if (type == nullptr)
    {
        Fail(Format("unknown type {0}", name->get_ref<const std::string&>()));
    }
    return type;
}

// `address` must hold a live value of exactly this type, since the casts are unchecked. A
// described value held in place takes the default case, which changes just the fields that the
// tree names; a reference is replaced as a whole by `ReadObject`.
void JsonReader::ReadValue(const JsonTree& tree, const Type& type, void* address)
{
    const Detail::TypeShape& shape = type.shape();
    switch (shape.kind)
    {
    case TypeKind::Bool:
        Expect(tree.is_boolean(), "true or false", tree);
        *static_cast<bool*>(address) = tree.get<bool>();
        break;
    case TypeKind::Char:
    case TypeKind::Integer:
    case TypeKind::Enum:
        ReadInteger(tree, type, address);
        break;
    case TypeKind::Float:
        ReadFloat(tree, type, address);
        break;
    case TypeKind::Text:
        Expect(tree.is_string() || tree.is_null(), "a text", tree);
        *static_cast<std::string*>(address) = tree.is_null() ? std::string() : tree.get<std::string>();
        break;
    case TypeKind::Reference:
    case TypeKind::WeakReference:
        ReadObject(tree, type, address);
        break;
    case TypeKind::Optional:
        // Null empties the optional. Anything else first makes the one element, which is then read
        // in place.
        shape.resize(address, tree.is_null() ? 0 : 1);
        if (!tree.is_null())
        {
            shape.withElement(address, 0, [&](void* element) { ReadValue(tree, *type.elementType(), element); });
        }
        break;
    case TypeKind::List:
        ReadList(tree, type, address);
        break;
    case TypeKind::Map:
        ReadMap(tree, type, address);
        break;
    case TypeKind::Any:
        *static_cast<Value*>(address) = ReadAny(tree);
        break;
    default:
        ReadFields(tree, type, address);
        break;
    }
}

void JsonReader::ReadInteger(const JsonTree& tree, const Type& type, void* address) const
{
    if (tree.is_string())
    {
        ReadFromText(tree.get_ref<const std::string&>(), type, address);
        return;
    }
    Expect(tree.is_number_integer(), "a whole number", tree);
    // A number above the signed range turns negative here: 18446744073709551615 becomes -1. The
    // check below passes it on for an unsigned type and refuses it for a signed one, while a
    // written -1 passes for a signed type alone.
    const auto number = tree.get<std::int64_t>();
    // A set top bit must be a sign in both the tree and the type, or in neither.
    const bool signsAgree = number >= 0 || tree.is_number_unsigned() != type.shape().isSigned;
    if (!signsAgree || !type.StoreInteger(address, number))
    {
        Fail(Format("{0} does not fit {1}", tree.dump(), type));
    }
}

void JsonReader::ReadFloat(const JsonTree& tree, const Type& type, void* address) const
{
    if (tree.is_string())
    {
        // JSON has no numbers for the infinities and NaN.
        ReadFromText(tree.get_ref<const std::string&>(), type, address);
        return;
    }
    Expect(tree.is_number(), "a number", tree);
    if (type.shape().size == sizeof(double))
    {
        *static_cast<double*>(address) = tree.get<double>();
        return;
    }
    // A number too large for a float becomes infinity in this cast, as 1e39 does, and is refused.
    // An infinity that is meant arrives as text and has been handled above.
    const auto number = static_cast<float>(tree.get<double>());
    if (std::isinf(number))
    {
        Fail(Format("{0} does not fit {1}", tree.dump(), type));
    }
    *static_cast<float*>(address) = number;
}

// Serves enum names, map keys and numbers given as text. The target keeps its old value when the
// text is refused.
void JsonReader::ReadFromText(const std::string& text, const Type& type, void* address) const
{
    const std::optional<Value> value = type.FromText(text);
    if (!value)
    {
        Fail(Format("\"{0}\" is not a {1}", text, type));
    }
    type.shape().unbox(*value, address);
}

void JsonReader::ReadObject(const JsonTree& tree, const Type& type, void* address)
{
    const Type& declared = *type.elementType();
    const Ref<Object> object = tree.is_null() ? nullptr : ReadReference(tree, declared);
    // `ReadReference` is virtual, and an override may return an object that did not pass through
    // `CreatableType`, so the class is checked again before the reference is stored.
    if (object && !declared.IsInstance(object))
    {
        Fail(Format("{0} is not a {1}", object->GetType(), declared));
    }
    type.shape().unbox(object, address);
}

void JsonReader::ReadList(const JsonTree& tree, const Type& type, void* address)
{
    Expect(tree.is_array() || tree.is_null(), "a list", tree);
    // Null has size 0, so it empties the list and the loop does not run. Resizing comes first
    // because the elements are read in place.
    if (!type.shape().resize(address, tree.size()))
    {
        Fail(Format("the list cannot hold {0} elements", tree.size()));
    }
    for (std::size_t i = 0; i < tree.size(); ++i)
    {
        const Step step(*this, i);
        type.shape().withElement(address, i, [&](void* element) { ReadValue(tree[i], *type.elementType(), element); });
    }
}

void JsonReader::ReadMap(const JsonTree& tree, const Type& type, void* address)
{
    Expect(tree.is_object() || tree.is_null(), "an object", tree);
    // Entries from before must go, or overwriting an existing map would merge the two.
    type.shape().clear(address);
    for (auto member = tree.begin(); member != tree.end(); ++member)
    {
        const Step step(*this, member.key());
        const auto insert = [&](void* key) {
            ReadFromText(member.key(), *type.keyType(), key);
            // The key is parsed first because the entry is made under it; the value is then read
            // straight into the address that `emplace` returns.
            ReadValue(member.value(), *type.elementType(), type.shape().emplace(address, key));
        };
        type.keyType()->shape().withDefault(insert);
    }
}

void JsonReader::ReadFields(const JsonTree& tree, const Type& type, void* self)
{
    Expect(tree.is_object(), "an object", tree);
    if (!type.isDescribed())
    {
        Fail(Format("{0} has no PMR_REFLECT description", type));
    }
    // Comes before the fields are read, so an unknown member is refused while this object's fields
    // are still unchanged.
    if (m_IsStrict)
    {
        RefuseUnknownMembers(tree, type);
    }

    const auto readField = [&](const Field& field, void* address) {
        if (const auto member = tree.find(field.name); member != tree.end())
        {
            const Step step(*this, field.name);
            ReadValue(*member, *field.type, address);
        }
    };
    type.ForEachAuthoredField(self, readField);

    // Only the hook is inside the `try`. Errors from nested members have passed by already with
    // their own, deeper place, while a refusal by the hook is reported at the place of this
    // object.
    try
    {
        if (type.shape().afterRead != nullptr)
        {
            type.shape().afterRead(self);
        }
    }
    catch (const Error& refusal)
    {
        Fail(refusal.what());
    }
}

void JsonReader::RefuseUnknownMembers(const JsonTree& tree, const Type& type) const
{
    for (auto member = tree.begin(); member != tree.end(); ++member)
    {
        const Field* field = type.GetField(member.key());
        // Names that start with `$`, such as "$type", belong to the format and pass even in a
        // strict reader.
        if (!member.key().starts_with('$') && (field == nullptr || !field->isAuthored))
        {
            Fail(Format("{0} has no authored field {1}", type, member.key()));
        }
    }
}

Value JsonReader::ReadAny(const JsonTree& tree)
{
    switch (tree.type())
    {
    case JsonTree::value_t::null:
        return {};
    case JsonTree::value_t::boolean:
        return tree.get<bool>();
    case JsonTree::value_t::string:
        return tree.get<std::string>();
    case JsonTree::value_t::number_float:
        return tree.get<double>();
    case JsonTree::value_t::array:
        return Read(tree, TypeOf<std::vector<Value>>());
    case JsonTree::value_t::object:
        break;
    default:
        // Whole numbers arrive here and become `std::int64_t`, so 9223372036854775808 is refused
        // rather than turned negative.
        return Read(tree, TypeOf<std::int64_t>());
    }

    const Type* named = FindNamedType(tree);
    // An object without "$type" is read as an `Object` reference, just like one that names a
    // class. Any other named type has its content under "$value", as `JsonWriter::WriteAny` writes
    // it.
    if (named == nullptr || named->kind() == TypeKind::Class)
    {
        return ReadReference(tree, TypeOf<Object>());
    }
    Expect(tree.contains("$value"), "a \"$value\"", tree);
    return Read(tree.at("$value"), *named);
}

void JsonReader::Expect(bool isMet, std::string_view expected, const JsonTree& found) const
{
    if (!isMet)
    {
        // Numbers are shown by value and everything else by kind, as in "expected a text, found
        // 12" or "expected a text, found array".
        Fail(Format("expected {0}, found {1}", expected, found.is_number() ? found.dump() : found.type_name()));
    }
}

void JsonReader::Fail(std::string_view problem) const
{
    throw FormatError(Format("{0}{1}{2}: {3}", m_SourceName, m_Place.empty() ? "" : " at ", m_Place, problem));
}

} // namespace Engine
