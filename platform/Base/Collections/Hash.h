#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{

/// Hashes and compares texts eight bytes at a time. Most keys are short names, for which the standard library's calls
/// cost more than the look-up itself. The hashes are for this process only.
class TextKey
{
public:
    static size_t Hash(std::string_view text)
    {
        std::uint64_t hash = Mix(text.size());
        for (; text.size() > sizeof(hash); text.remove_prefix(sizeof(hash)))
        {
            hash = Mix(hash ^ Load<std::uint64_t>(text.data()));
        }
        return static_cast<size_t>(Mix(Mix(hash ^ LoadTail(text))));
    }

    static bool AreEqual(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && (a.size() <= sizeof(std::uint64_t) ? LoadTail(a) == LoadTail(b) : a == b);
    }

private:
    static std::uint64_t Mix(std::uint64_t value)
    {
        constexpr std::uint64_t k_OddMultiplier = 0xD6E8FEB86659FD93;
        value *= k_OddMultiplier;
        return value ^ (value >> 32);
    }

    template <class Word>
    static std::uint64_t Load(const char* bytes)
    {
        Word word = 0;
        std::memcpy(&word, bytes, sizeof(word));
        return word;
    }

    /// Up to eight bytes, in loads that may overlap.
    static std::uint64_t LoadTail(std::string_view tail)
    {
        const char* end = tail.data() + tail.size();
        if (tail.size() >= sizeof(std::uint32_t))
        {
            return Load<std::uint32_t>(tail.data()) << 32 | Load<std::uint32_t>(end - sizeof(std::uint32_t));
        }
        if (tail.size() >= sizeof(std::uint16_t))
        {
            return Load<std::uint16_t>(tail.data()) << 8 | Load<std::uint8_t>(end - 1);
        }
        return tail.empty() ? 0 : Load<std::uint8_t>(tail.data());
    }
};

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

    struct Hash
    {
        using is_transparent = void;
        size_t operator()(View text) const noexcept { return TextKey::Hash(text); }
    };

    struct Equal
    {
        using is_transparent = void;
        bool operator()(View a, View b) const noexcept { return TextKey::AreEqual(a, b); }
    };
};

template <>
struct KeyTraits<std::string_view> : KeyTraits<std::string>
{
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
