#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace Engine
{

/// The name of an enum's value, or its number when it has none.
std::string EnumToText(const std::type_info& type, std::int64_t value);

/// A view of one value to be written as text. It owns nothing, so it must not outlive the value.
///
/// Numbers, bools, chars, texts, enums and optionals are built in. Any other type takes part through a `ToText(x)` in
/// its namespace or a member `ToString()`; a member `ToString(specifier)` is given the text after the colon.
class FormatArgument
{
public:
    template <class T>
    FormatArgument(const T& value);

    /// Appends the value. For a number the specifier is a letter with an optional precision (D, E, F, G, N, P, R, X)
    /// or a picture such as "#,##0.00"; halves round away from zero. Raises FormatError on any other.
    void AppendTo(std::string& text, std::string_view specifier = {}) const;

    /// An integer of any width.
    struct Integer
    {
        std::uint64_t bits = 0; ///< Sign-extended.
        std::uint8_t byteCount = 0;
        bool isNegative = false;
    };

private:
    struct Custom
    {
        const void* value;
        std::string (*write)(const void* value, std::string_view specifier);
    };

    template <class T>
    static std::string WriteCustom(const void* erased, std::string_view specifier);

    std::variant<std::string_view, Integer, float, double, Custom> m_Value;
};

/// Replaces each `{index[,width][:specifier]}` of the pattern; a negative width aligns left, and `{{` and `}}` are
/// plain braces. The result never depends on a locale. Raises FormatError on a bad pattern or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(pattern, arguments);
}

/// The text of one value under a specifier: `FormatValue(0.25f, "F1")`.
std::string FormatValue(const FormatArgument& value, std::string_view specifier);

template <class T>
concept TextLike = std::convertible_to<const T&, std::string_view>;

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// The plain text of a value: floats in their shortest form, "True" and "False", enums by name.
template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> || TextLike<T> || HasToString<T>
std::string ToText(const T& value)
{
    if constexpr (std::is_enum_v<T>)
    {
        return EnumToText(typeid(T), static_cast<std::int64_t>(value));
    }
    else if constexpr (HasToString<T>)
    {
        return value.ToString();
    }
    else
    {
        return FormatValue(value, {});
    }
}

/// None is written as the empty text.
template <class T>
std::string ToText(const std::optional<T>& value)
{
    return value ? ToText(*value) : std::string();
}

template <class T>
FormatArgument::FormatArgument(const T& value)
{
    if constexpr (std::same_as<T, bool>)
    {
        m_Value = std::string_view(value ? "True" : "False");
    }
    else if constexpr (std::same_as<T, char>)
    {
        m_Value = std::string_view(&value, 1);
    }
    else if constexpr (std::integral<T>)
    {
        m_Value = Integer{static_cast<std::uint64_t>(value), sizeof(T), std::is_signed_v<T> && value < T{}};
    }
    else if constexpr (std::floating_point<T>)
    {
        m_Value = value;
    }
    else if constexpr (TextLike<T> && (std::is_pointer_v<T> || std::is_null_pointer_v<T>))
    {
        const char* text = value;
        m_Value = std::string_view(text != nullptr ? text : "");
    }
    else if constexpr (TextLike<T>)
    {
        m_Value = std::string_view(value);
    }
    else if constexpr (requires { requires std::same_as<T, std::optional<typename T::value_type>>; })
    {
        *this = value ? FormatArgument(*value) : FormatArgument("");
    }
    else
    {
        m_Value = Custom{std::addressof(value), &WriteCustom<T>};
    }
}

template <class T>
std::string FormatArgument::WriteCustom(const void* erased, std::string_view specifier)
{
    const T& value = *static_cast<const T*>(erased);
    if constexpr (std::is_enum_v<T>)
    {
        if (!specifier.empty())
        {
            return FormatValue(static_cast<std::underlying_type_t<T>>(value), specifier);
        }
    }
    else if constexpr (requires { value.ToString(specifier); })
    {
        if (!specifier.empty())
        {
            return value.ToString(specifier);
        }
    }
    return ToText(value);
}

} // namespace Engine
