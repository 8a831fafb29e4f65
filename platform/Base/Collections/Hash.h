#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// How the maps treat a key type: hashed by `std::hash`, and looked up by `View`.
template <class Key>
struct KeyTraits
{
    using View = const Key&;
    using Hash = std::hash<Key>;
    using Equal = std::equal_to<Key>;
};

/// Text keys are looked up by view, without making a string.
template <>
struct KeyTraits<std::string>
{
    using View = std::string_view;
    using Equal = std::equal_to<>;

    struct Hash : std::hash<std::string_view>
    {
        using is_transparent = void;
    };
};

/// One hash for several values, for the `std::hash` of a compound key.
template <class... Parts>
size_t HashOf(const Parts&... parts)
{
    constexpr size_t k_GoldenRatio = static_cast<size_t>(0x9E3779B97F4A7C15);
    size_t hash = 0;
    ((hash ^= std::hash<Parts>{}(parts) + k_GoldenRatio + (hash << 6) + (hash >> 2)), ...);
    return hash;
}

} // namespace Engine
