/*
 * Lets a scoped enum serve as a set of bits: the macro defines the operators for one enum, and
 * they and HasFlag reach the integer through ToUnderlying. The macro names that function from the
 * global namespace, so it expands correctly in any namespace, and argument-dependent lookup finds
 * the operators beside their enum. A result may be a combination that no enumerator names.
 */
#pragma once

#include <type_traits>

/// Gives an `enum class` the bit operators. It stands after the enum, in the enum's namespace.
#define PMR_FLAG_OPERATORS(Enum)                                                         \
    constexpr Enum operator|(Enum a, Enum b)                                             \
    {                                                                                    \
        return static_cast<Enum>(::Engine::ToUnderlying(a) | ::Engine::ToUnderlying(b)); \
    }                                                                                    \
    constexpr Enum operator&(Enum a, Enum b)                                             \
    {                                                                                    \
        return static_cast<Enum>(::Engine::ToUnderlying(a) & ::Engine::ToUnderlying(b)); \
    }                                                                                    \
    constexpr Enum operator~(Enum a)                                                     \
    {                                                                                    \
        return static_cast<Enum>(~::Engine::ToUnderlying(a));                            \
    }                                                                                    \
    constexpr Enum& operator|=(Enum& a, Enum b)                                          \
    {                                                                                    \
        return a = a | b;                                                                \
    }                                                                                    \
    constexpr Enum& operator&=(Enum& a, Enum b)                                          \
    {                                                                                    \
        return a = a & b;                                                                \
    }

namespace Engine
{

template <class Enum>
constexpr std::underlying_type_t<Enum> ToUnderlying(Enum value)
{
    // Arithmetic on a type narrower than int happens in int, and the operators' cast back to the
    // enum drops the upper bits: over `uint8_t`, ~0x01 becomes 0xFE.
    return static_cast<std::underlying_type_t<Enum>>(value);
}

/// True when every bit of `flag` is set in `value`.
template <class Enum>
constexpr bool HasFlag(Enum value, Enum flag)
{
    // Comparing with `flag` rather than with 0 demands the whole of a combined flag: value 0b001
    // with flag 0b011 leaves 0b001, so the answer is false. A flag of 0 is found in every value.
    return (ToUnderlying(value) & ToUnderlying(flag)) == ToUnderlying(flag);
}

} // namespace Engine
