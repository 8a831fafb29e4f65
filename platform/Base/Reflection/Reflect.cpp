/*
 * Fills a type's `Description` with what its description block says, and gives the built-in types
 * their names. A `TypeBuilder` works on one type at a time: the bases go in first, then the block
 * adds fields, properties, methods, enumerators and attributes. Named members pass through `Name`,
 * and the returned reference lets the block chain further settings onto the stored member.
 */
#include "Base/Reflection/Reflect.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Base/Text/Strings.h"

#include <cstdint>
#include <string>

namespace Engine
{

// The name replaces the demangled C++ one, so `std::uint8_t` reads "byte" and not "unsigned char".
// The closing `static_assert` takes the semicolon after each use.
#define PMR_REFLECT_BUILT_IN(BuiltIn, name) \
    PMR_REFLECT(BuiltIn)                    \
    {                                       \
        description.SetFullName(name);      \
    }                                       \
    static_assert(true)

PMR_REFLECT_BUILT_IN(bool, "bool");
PMR_REFLECT_BUILT_IN(char16_t, "char");
PMR_REFLECT_BUILT_IN(std::int8_t, "sbyte");
PMR_REFLECT_BUILT_IN(std::uint8_t, "byte");
PMR_REFLECT_BUILT_IN(std::int16_t, "short");
PMR_REFLECT_BUILT_IN(std::uint16_t, "ushort");
PMR_REFLECT_BUILT_IN(std::int32_t, "int");
PMR_REFLECT_BUILT_IN(std::uint32_t, "uint");
PMR_REFLECT_BUILT_IN(std::int64_t, "long");
PMR_REFLECT_BUILT_IN(std::uint64_t, "ulong");
PMR_REFLECT_BUILT_IN(float, "float");
PMR_REFLECT_BUILT_IN(double, "double");
PMR_REFLECT_BUILT_IN(std::string, "string");

void TypeBuilder::SetFullName(std::string fullName)
{
    m_Description.fullName = std::move(fullName);
}

void TypeBuilder::AddAttribute(Value attribute)
{
    m_Description.attributes.push_back(std::move(attribute));
}

Member& TypeBuilder::AddField(const char* name, const Type& type, bool isAuthored, bool isStatic,
                              void* (*address)(void*))
{
    Field& field = m_Description.fields.emplace_back();
    field.type = &type;
    field.isAuthored = isAuthored;
    field.isStatic = isStatic;
    field.address = address;
    return Name(field, name);
}

const Type& TypeBuilder::Visible(const Type& type)
{
    // Weak references are unwrapped too, so a signature lists the class for either kind.
    return type.kind() == TypeKind::Reference || type.kind() == TypeKind::WeakReference ? *type.elementType() : type;
}

void TypeBuilder::AddBase(const Type& base, void* (*toBase)(void*))
{
    // The first base that is no interface becomes the base class, and whatever follows it counts
    // as an interface. No `toBase` is kept for interfaces, so a pointer cannot be converted to one
    // through the description.
    if (base.isInterface() || m_Description.base != nullptr)
    {
        m_Description.interfaces.push_back(&base);
        return;
    }
    if (!base.isDescribed())
    {
        // The chain would end here, and the authored fields of the classes above would silently be lost.
        throw InvalidOperationError(Format("The description of {0} names the base {1}, which is not described itself",
                                           m_Description.fullName, base));
    }
    m_Description.base = &base;
    m_Description.toBase = toBase;
}

void TypeBuilder::AddEnumerator(std::string_view& names, std::int64_t value)
{
    // With "Early, Late" the first call stores "Early" and leaves " Late"; the second finds no
    // comma, stores the trimmed "Late" and empties the text.
    const std::size_t comma = names.find(',');
    m_Description.enumerators.push_back({std::string(Trim(names.substr(0, comma))), value});
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
}

Member& TypeBuilder::Add(const char* name, Method method)
{
    return Name(m_Description.methods.emplace_back(std::move(method)), name);
}

Member& TypeBuilder::Add(const char* name, Method getter, std::optional<Method> setter)
{
    Property& property = m_Description.properties.emplace_back();
    property.type = getter.returnType;
    property.isStatic = getter.isStatic;
    property.getter = std::move(getter);
    property.setter = std::move(setter);
    // Accessors are methods of their own and need the declaring type as well as the name.
    Name(property.getter, name);
    if (property.setter)
    {
        Name(*property.setter, name);
    }
    return Name(property, name);
}

Member& TypeBuilder::Name(Member& member, const char* name) const
{
    member.name = name;
    member.declaringType = &m_Type;
    member.isPublic = !member.name.starts_with("m_") && !member.name.starts_with("s_") && !member.name.starts_with('_');
    return member;
}

} // namespace Engine
