/*
 * Keeps one `Type` per C++ type and answers questions about it: names, bases, members,
 * enumerators, conversion from text and creation of instances. `InternType` hands out the `Type`,
 * and `SetDescription` only stores a function that describes it. The first query that needs the
 * `Description` runs that function and caches the result. Member and attribute lookups then walk
 * from the type up through its bases, while visits to authored fields start at the topmost base.
 * What depends on the C++ type itself, such as size, sign and construction, comes from the
 * `TypeShape`.
 */
#include "Base/Reflection/Type.h"

#include "Base/CodePackages/CodePackage.h"
#include "Base/Collections/HashMap.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"

#include <cxxabi.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace Engine
{

namespace
{

std::string DottedName(const std::type_info& info)
{
    // The demangler allocates its result with malloc, hence `std::free`. It gives null on failure,
    // and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = Replace(demangled ? demangled.get() : info.name(), "(anonymous namespace)::", "");
    return Replace(name, "::", ".");
}

std::string DefaultName(const Type& type, const std::type_info& info)
{
    switch (type.kind())
    {
    case TypeKind::List:
        return Format("List<{0}>", *type.elementType());
    case TypeKind::Optional:
        return Format("Optional<{0}>", *type.elementType());
    case TypeKind::Map:
        return Format("Map<{0}, {1}>", *type.keyType(), *type.elementType());
    default:
        return DottedName(info);
    }
}

/// Where the short name begins: after the last dot that is not inside template arguments.
std::size_t ShortNameOffset(std::string_view fullName)
{
    // In "Game.Pool<Engine.Object>" the search covers "Game.Pool" only and gives 5, so the short
    // name is "Pool<Engine.Object>". A search of the whole text would stop inside the argument.
    const std::size_t dot = fullName.substr(0, fullName.find('<')).rfind('.');
    return dot == std::string_view::npos ? 0 : dot + 1;
}

// Callers pass lists with the most derived type's members first, so a member hides an inherited
// one of the same name.
template <class M>
const M* FirstNamed(const std::vector<const M*>& members, std::string_view name)
{
    const auto found = std::ranges::find_if(members, [&](const M* member) { return member->name == name; });
    return found != members.end() ? *found : nullptr;
}

template <class T>
bool ParseInto(std::string_view text, void* address)
{
    const std::optional<T> value = TryParse<T>(text);
    if (value)
    {
        std::memcpy(address, &*value, sizeof(T));
    }
    return value.has_value();
}

// Returns false when the text does not parse or the number does not fit, and then leaves the
// memory at `address` as it was.
bool ParseInto(const Type& type, std::string_view text, void* address)
{
    const Detail::TypeShape& shape = type.shape();
    switch (shape.kind)
    {
    case TypeKind::Bool:
        return ParseInto<bool>(text, address);
    case TypeKind::Char:
    {
        const std::u16string units = ToUtf16(text);
        // A character that needs a surrogate pair gives two units and is refused, as is empty
        // text.
        return units.size() == 1 && type.StoreInteger(address, units.front());
    }
    case TypeKind::Integer:
    {
        // The upper half of this range does not fit the signed number that the other widths are
        // parsed through.
        if (shape.size == sizeof(std::uint64_t) && !shape.isSigned)
        {
            return ParseInto<std::uint64_t>(text, address);
        }
        const std::optional<std::int64_t> number = TryParse<std::int64_t>(text);
        return number && type.StoreInteger(address, *number);
    }
    case TypeKind::Float:
        return shape.size == sizeof(float) ? ParseInto<float>(text, address) : ParseInto<double>(text, address);
    case TypeKind::Text:
        *static_cast<std::string*>(address) = text;
        return true;
    case TypeKind::Enum:
    {
        const std::optional<std::int64_t> number = type.ParseEnum(text);
        return number && type.StoreInteger(address, *number);
    }
    default:
        return false;
    }
}

/// Cuts a value down to the type's width and extends it again by the type's sign.
std::int64_t Truncate(std::uint64_t bits, const Detail::TypeShape& shape)
{
    // The size must be 1 to 8 bytes, as a shift by 64 is undefined. For one byte, 200 is moved up
    // by 56 bits and back: a signed type gives -56, an unsigned one 200.
    const std::size_t unused = 64 - 8 * shape.size;
    bits <<= unused;
    return shape.isSigned ? static_cast<std::int64_t>(bits) >> unused : static_cast<std::int64_t>(bits >> unused);
}

} // namespace

Type& Detail::InternType(const std::type_info& info, const TypeShape* shape)
{
    // By address: every symbol is exported, so one type has one type_info in the whole process, while two types in
    // unnamed namespaces may well share a name.
    std::unique_ptr<Type>& type = Immortal<HashMap<const std::type_info*, std::unique_ptr<Type>>>()[&info];
    if (!type)
    {
        type = std::make_unique<Type>(info);
    }
    // A lookup by `type_info` alone may have created the entry, so the shape is filled in by the
    // first call that brings one and then stays.
    if (type->m_Shape == nullptr && shape != nullptr)
    {
        type->m_Shape = shape;
    }
    return *type;
}

void Detail::SetDescription(Type& type, void (*describe)(TypeBuilder&), const char* packageName)
{
    // The first description wins, and later ones for the same type are ignored.
    if (type.m_Describe != nullptr)
    {
        return;
    }
    type.m_Describe = describe;
    // A query may already have cached a description made without this function. Dropping it makes
    // the next query build the full one.
    type.m_Description.reset();
    // Without a package name the type joins no package, and `Find` searches only packages.
    if (packageName != nullptr)
    {
        CodePackage& package = CodePackage::FindOrAdd(packageName);
        package.m_Types.push_back(&type);
        type.m_Package = &package;
    }
}

std::string EnumToText(const std::type_info& type, std::int64_t value)
{
    // No shape is at hand here, and none is needed: names and values come from the description.
    return Detail::InternType(type, nullptr).EnumName(value);
}

const Type* Type::Find(std::string_view fullName)
{
    for (const CodePackage* package : CodePackage::GetLoaded())
    {
        if (const Type* type = package->FindType(fullName))
        {
            return type;
        }
    }
    return nullptr;
}

const Type::Description& Type::description() const
{
    // Descriptions are registered during static initialization, whose order across source files is
    // not fixed. Building on demand lets a description ask about its bases without relying on that
    // order.
    if (!m_Description)
    {
        auto description = std::make_unique<Description>();
        // Set before the builder runs, so that `SetFullName` can replace it and errors raised
        // while describing can name the type.
        description->fullName = DefaultName(*this, m_Info);
        if (m_Describe != nullptr)
        {
            TypeBuilder builder(*this, *description);
            m_Describe(builder);
        }
        // Stored only once the builder has finished. If it throws, nothing is cached and the next
        // query tries again.
        m_Description = std::move(description);
    }
    return *m_Description;
}

const Detail::TypeShape& Type::shape() const
{
    // Only the run-time type of an object that no code has named can be without a shape.
    static constexpr Detail::TypeShape k_UnknownClass{.kind = TypeKind::Class};
    return m_Shape != nullptr ? *m_Shape : k_UnknownClass;
}

const std::string& Type::fullName() const
{
    return description().fullName;
}

std::string Type::name() const
{
    return fullName().substr(ShortNameOffset(fullName()));
}

std::string Type::namespaceName() const
{
    const std::size_t offset = ShortNameOffset(fullName());
    // For "Engine.Object" the offset is 7, and the first 6 characters leave out the dot. A name
    // without a dot gives an empty namespace.
    return fullName().substr(0, offset > 0 ? offset - 1 : 0);
}

bool Type::isPrimitive() const
{
    return kind() == TypeKind::Bool || kind() == TypeKind::Char || kind() == TypeKind::Integer ||
           kind() == TypeKind::Float;
}

bool Type::isInterface() const
{
    const std::string_view shortName = std::string_view(fullName()).substr(ShortNameOffset(fullName()));
    return kind() == TypeKind::Class && shortName.size() > 1 && shortName[0] == 'I' && shortName[1] >= 'A' &&
           shortName[1] <= 'Z';
}

const Type* Type::elementType() const
{
    return shape().element != nullptr ? &shape().element() : nullptr;
}

const Type* Type::keyType() const
{
    return shape().key != nullptr ? &shape().key() : nullptr;
}

const Type* Type::baseType() const
{
    const Type* root = &TypeOf<Object>();
    // A class that names no base still derives from `Object`. Interfaces and `Object` itself have
    // no base, which ends the walks up the chain.
    if (description().base == nullptr && kind() == TypeKind::Class && this != root && !isInterface())
    {
        return root;
    }
    return description().base;
}

std::vector<const Type*> Type::interfaces() const
{
    std::vector<const Type*> all;
    const auto add = [&](const std::vector<const Type*>& types) {
        for (const Type* type : types)
        {
            if (std::ranges::find(all, type) == all.end())
            {
                all.push_back(type);
            }
        }
    };
    // Nearest types come first. An interface's own parents are stored as its interfaces, so the
    // recursive call finds them, and `add` drops those reached by more than one path.
    for (const Type* type = this; type != nullptr; type = type->baseType())
    {
        add(type->description().interfaces);
        for (const Type* named : type->description().interfaces)
        {
            add(named->interfaces());
        }
    }
    return all;
}

// Strict, so a type is no subclass of itself, and interfaces are not considered.
bool Type::IsSubclassOf(const Type& base) const
{
    const Type* parent = baseType();
    return parent != nullptr && (parent == &base || parent->IsSubclassOf(base));
}

bool Type::IsAssignableFrom(const Type& other) const
{
    // An interface has no base type, so the chain never leads from it to `Object`; the last test
    // covers that case. The interface list is built only when these cheaper tests fail.
    if (this == &other || other.IsSubclassOf(*this) || (this == &TypeOf<Object>() && other.isInterface()))
    {
        return true;
    }
    const std::vector<const Type*> implemented = other.interfaces();
    return std::ranges::find(implemented, this) != implemented.end();
}

bool Type::IsInstance(const Value& value) const
{
    // Where the shape has a cast from `Object`, the object itself decides. Other values are judged
    // by their type, and an empty one is an instance of nothing, not even of `Any`.
    if (shape().fromObject != nullptr)
    {
        return shape().fromObject(value.object().Get()) != nullptr;
    }
    return value.hasValue() && (kind() == TypeKind::Any || IsAssignableFrom(*value.type()));
}

std::vector<const Value*> Type::attributes() const
{
    std::vector<const Value*> all;
    // Follows the described base, not `baseType()`, so an implied `Object` is not visited. The
    // pointers lead into the cached descriptions, with the type's own attributes first.
    for (const Type* type = this; type != nullptr; type = type->description().base)
    {
        for (const Value& attribute : type->description().attributes)
        {
            all.push_back(&attribute);
        }
    }
    return all;
}

const Value* Type::FindAttribute(const Type& attributeType) const
{
    for (const Value& attribute : description().attributes)
    {
        // Attributes of a derived type match as well, unlike in `Member::FindAttribute`. The
        // type's own are tried before those of its base.
        if (attributeType.IsInstance(attribute))
        {
            return &attribute;
        }
    }
    return description().base != nullptr ? description().base->FindAttribute(attributeType) : nullptr;
}

bool Type::isConstructible() const
{
    return shape().createObject != nullptr || (shape().withDefault != nullptr && shape().box != nullptr);
}

Value Type::CreateInstance() const
{
    // A type that cannot be constructed goes this way too, so that `CreateObject` raises the
    // error.
    if (kind() == TypeKind::Class || !isConstructible())
    {
        return CreateObject();
    }
    Value result;
    // The default value is boxed inside the callback, and its address is not used after that.
    shape().withDefault([&](void* address) { result = shape().box(address); });
    return result;
}

Ref<Object> Type::CreateObject() const
{
    if (shape().createObject == nullptr)
    {
        throw InvalidOperationError(Format("{0} is not a class with a parameterless constructor", *this));
    }
    return shape().createObject();
}

template <class M>
std::vector<const M*> Type::Collect(std::deque<M> Description::* list, BindingFlags flags) const
{
    std::vector<const M*> members;
    const bool inherited = !HasFlag(flags, BindingFlags::DeclaredOnly);
    // Goes from the type towards `Object`, which gives the order that `FirstNamed` relies on.
    // `DeclaredOnly` ends the loop after the first round. Members of interfaces are not collected.
    for (const Type* type = this; type != nullptr; type = inherited ? type->baseType() : nullptr)
    {
        for (const M& member : type->description().*list)
        {
            if (member.Matches(flags))
            {
                members.push_back(&member);
            }
        }
    }
    return members;
}

std::vector<const Field*> Type::GetFields(BindingFlags flags) const
{
    return Collect(&Description::fields, flags);
}

std::vector<const Property*> Type::GetProperties(BindingFlags flags) const
{
    return Collect(&Description::properties, flags);
}

std::vector<const Method*> Type::GetMethods(BindingFlags flags) const
{
    return Collect(&Description::methods, flags);
}

const Field* Type::GetField(std::string_view name, BindingFlags flags) const
{
    return FirstNamed(GetFields(flags), name);
}

const Property* Type::GetProperty(std::string_view name, BindingFlags flags) const
{
    return FirstNamed(GetProperties(flags), name);
}

const Method* Type::GetMethod(std::string_view name, BindingFlags flags) const
{
    return FirstNamed(GetMethods(flags), name);
}

const Method* Type::GetMethod(std::string_view name, std::span<const Type* const> parameterTypes,
                              BindingFlags flags) const
{
    std::vector<const Method*> methods = GetMethods(flags);
    // The types must be equal in number and order, with no conversions. For a `Ref<T>` parameter
    // the caller passes `T`, as that is what the method lists.
    std::erase_if(methods,
                  [&](const Method* method) { return !std::ranges::equal(method->parameterTypes, parameterTypes); });
    return FirstNamed(methods, name);
}

const std::vector<Type::Enumerator>& Type::enumerators() const
{
    return description().enumerators;
}

std::string Type::EnumName(std::int64_t value) const
{
    // An exact match comes first, so a named combination or a named zero reads as its own name and
    // is not split up.
    const auto exact = std::ranges::find(enumerators(), value, &Enumerator::value);
    if (exact != enumerators().end())
    {
        return exact->name;
    }

    std::string names;
    std::int64_t unnamed = value;
    for (const auto& [name, bits] : enumerators())
    {
        // Each name needs all its bits among those still left, and then uses them up. A zero
        // enumerator would match every value and is skipped.
        if (description().isFlags && bits != 0 && (unnamed & bits) == bits)
        {
            names += names.empty() ? name : ", " + name;
            unnamed &= ~bits;
        }
    }
    // With flags A = 1 and B = 2, 3 reads "A, B", while 5 leaves 4 unnamed and reads "5".
    // `ParseEnum` accepts both forms.
    return unnamed == 0 && !names.empty() ? names : ToText(value);
}

std::optional<std::int64_t> Type::ParseEnum(std::string_view text) const
{
    // A number is taken as it is, even when no enumerator has that value.
    if (const std::optional<std::int64_t> number = TryParse<std::int64_t>(text))
    {
        return number;
    }

    std::int64_t value = 0;
    while (true)
    {
        // Only flags are split at commas. With A = 1 and B = 2, "A, B" gives 1, then 1 | 2 = 3.
        // One unknown name fails the whole text.
        const std::size_t comma = description().isFlags ? text.find(',') : std::string_view::npos;
        const auto named = std::ranges::find(enumerators(), Trim(text.substr(0, comma)), &Enumerator::name);
        if (named == enumerators().end())
        {
            return std::nullopt;
        }
        value |= named->value;
        if (comma == std::string_view::npos)
        {
            return value;
        }
        text.remove_prefix(comma + 1);
    }
}

std::optional<Value> Type::FromText(std::string_view text) const
{
    // Other kinds have no text form here and are turned away before an instance is created.
    if (!isPrimitive() && kind() != TypeKind::Text && kind() != TypeKind::Enum)
    {
        return std::nullopt;
    }
    Value value = CreateInstance();
    return ParseInto(*this, text, value.data()) ? std::optional(value) : std::nullopt;
}

void Type::ForEachAuthoredField(void* self, FunctionRef<void(const Field&, void* address)> visit) const
{
    const Description& own = description();
    // The fields of the topmost base are visited first. `self` must point to exactly this type,
    // since `address` casts it back from `void*`; `toBase` adjusts it on each step up, as a base
    // may lie at a different offset within the object.
    if (own.base != nullptr)
    {
        own.base->ForEachAuthoredField(own.toBase(self), visit);
    }
    for (const Field& field : own.fields)
    {
        if (field.isAuthored)
        {
            visit(field, field.address(self));
        }
    }
}

// Both objects must be of exactly this type, because the same conversions and field addresses are
// applied to each.
void Type::ForEachAuthoredFieldPair(void* self, void* other,
                                    FunctionRef<void(const Field&, void* address, void* otherAddress)> visit) const
{
    const Description& own = description();
    if (own.base != nullptr)
    {
        own.base->ForEachAuthoredFieldPair(own.toBase(self), own.toBase(other), visit);
    }
    for (const Field& field : own.fields)
    {
        if (field.isAuthored)
        {
            visit(field, field.address(self), field.address(other));
        }
    }
}

void* Type::Upcast(void* self, const Type& base) const
{
    if (this == &base)
    {
        return self;
    }
    const Description& own = description();
    // Climbs one base at a time, adjusting the pointer. The result is null when `base` is not in
    // the chain, and that includes interfaces.
    return own.base != nullptr ? own.base->Upcast(own.toBase(self), base) : nullptr;
}

static_assert(std::endian::native == std::endian::little, "Integers are copied by their low bytes");

std::int64_t Type::LoadInteger(const void* address) const
{
    // Starts at zero because only the type's own low bytes are copied in. A signed byte 0xFF loads
    // as 255, and `Truncate` turns it into -1.
    std::uint64_t bits = 0;
    std::memcpy(&bits, address, shape().size);
    return Truncate(bits, shape());
}

bool Type::StoreInteger(void* address, std::int64_t value) const
{
    // The value must survive being cut to the type's width. For an unsigned byte, 300 comes back
    // as 44, so the call returns false and writes nothing.
    if (Truncate(static_cast<std::uint64_t>(value), shape()) != value)
    {
        return false;
    }
    std::memcpy(address, &value, shape().size);
    return true;
}

} // namespace Engine
