/*
 * Keeps a value in one of four forms behind one type pointer: an object reference, which leaves
 * `m_Type` null, or inline bytes, a string or a box, which set it. Text and equality look at that
 * pointer first, then pass the address from `data()` to the operations of the type's shape. An
 * object answers for its own type instead.
 */
#include "Base/Reflection/Value.h"

#include "Base/Errors.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Format.h"
#include "Base/Text/Unicode.h"

namespace Engine
{

// The deleter and the copy function were both made for the same `T`, so the copy takes them over.
// A moved-from box holds null and is copied as null.
Value::Box::Box(const Box& other)
    : m_Value(other.m_Value ? other.m_Copy(other.m_Value.get()) : nullptr, other.m_Value.get_deleter()),
      m_Copy(other.m_Copy)
{
}

Value::Value(std::string text) : m_Type(&TypeOf<std::string>()), m_Storage(std::move(text))
{
}

bool Value::hasValue() const
{
    return m_Type != nullptr || object();
}

const Type* Value::type() const
{
    const Ref<Object> held = object();
    return held ? &held->GetType() : m_Type;
}

Ref<Object> Value::object() const
{
    const auto* held = std::get_if<Ref<Object>>(&m_Storage);
    return held != nullptr ? *held : nullptr;
}

const void* Value::data() const
{
    if (const auto* small = std::get_if<Small>(&m_Storage))
    {
        return small->bytes.data();
    }
    if (const auto* box = std::get_if<Box>(&m_Storage))
    {
        return box->data();
    }
    // `get_if` gives null for the one form left, an object reference, so objects and nothing both
    // end here without an address.
    return std::get_if<std::string>(&m_Storage);
}

void* Value::data()
{
    return const_cast<void*>(std::as_const(*this).data());
}

std::string Value::ToString() const
{
    if (m_Type == nullptr)
    {
        return ToText(object());
    }
    switch (m_Type->kind())
    {
    case TypeKind::Bool:
        return ToText(Get<bool>());
    case TypeKind::Char:
        return ToUtf8(std::u16string(1, Get<char16_t>()));
    case TypeKind::Integer:
    {
        // `LoadInteger` returns the bits as signed. The cast back restores large unsigned values:
        // 18446744073709551615 loads as -1.
        const std::int64_t number = m_Type->LoadInteger(data());
        return m_Type->shape().isSigned ? ToText(number) : ToText(static_cast<std::uint64_t>(number));
    }
    case TypeKind::Float:
        return Is<float>() ? ToText(Get<float>()) : ToText(Get<double>());
    case TypeKind::Text:
        return Get<std::string>();
    case TypeKind::Enum:
        return m_Type->EnumName(m_Type->LoadInteger(data()));
    default:
        return m_Type->shape().toText != nullptr ? m_Type->shape().toText(data()) : m_Type->fullName();
    }
}

void Value::RaiseNot(const std::type_info& wanted) const
{
    throw CastError(Format("Cannot cast {0} to {1}", hasValue() ? type()->fullName() : "nothing",
                           Detail::InternType(wanted, nullptr)));
}

bool operator==(const Value& a, const Value& b)
{
    // An `int` 1 and a 64-bit 1 already differ here. Objects and nothing share the null type and
    // go on to the identity test.
    if (a.m_Type != b.m_Type)
    {
        return false;
    }
    if (a.m_Type == nullptr)
    {
        return a.object() == b.object();
    }
    const auto equals = a.m_Type->shape().equals;
    return equals != nullptr && equals(a.data(), b.data());
}

} // namespace Engine
