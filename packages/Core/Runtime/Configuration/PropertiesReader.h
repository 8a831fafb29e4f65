#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/Objects/Ref.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Strings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// A store of texts by key, and the reader and writer of its format:
///
///     # a comment, which is a whole line
///     key : value
///     "quotes" : "are dropped wherever they stand"
///     @rawdata
///     the rest of the text, unchanged, is the value of the key "@rawdata"
///
/// There are no escapes. Typed reads convert every time, and raise `FormatError` or `OverflowError` for a value that
/// does not convert, also when they were given a default.
class PropertiesReader : public virtual Object
{
public:
    using Properties = OrderedMap<std::string, std::string>;

    static constexpr std::string_view k_RawDataKey = "@rawdata";

    PropertiesReader() = default;
    PropertiesReader(std::string_view text, char split);

    /// Reads double quotes as part of keys and values, for files that only a program writes.
    bool keepsQuotes = false;

    /// Replaces the store with the text's pairs. A key that occurs twice raises `DuplicateKeyError`; the pairs before
    /// it stay.
    void LoadFromReader(std::string_view text, char split);

    /// The live store, in the order of insertion.
    Properties& AllProperties() { return _properties; }
    const Properties& AllProperties() const { return _properties; }

    // The reads trim the name they are given.

    bool IsExist(std::string_view propName) const { return Find(propName) != nullptr; }

    /// The zero value when the key is absent or its value is empty.
    template <class T>
    T Get(std::string_view propName) const
    {
        return GetOr(propName, T{});
    }

    /// `T` is `std::string`, `bool` or a number. An empty text gives the zero value.
    template <class T>
    static T ChangeType(std::string_view value)
    {
        if constexpr (std::same_as<T, std::string>)
        {
            return T(value);
        }
        else
        {
            return value.empty() ? T{} : Parse<T>(value);
        }
    }

    /// The default stands in for an absent key only: an empty value reads as the zero value.
    std::string GetString(std::string_view propName, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view propName, int defaultValue = 0) const;
    std::int64_t GetLong(std::string_view propName, std::int64_t defaultValue = 0) const;
    bool GetBool(std::string_view propName, bool defaultValue = false) const;
    float GetFloat(std::string_view propName, float defaultValue = 0.0f) const;
    /// Empty parts are kept, but an empty value has no parts.
    std::vector<std::string> GetStringArray(std::string_view propName, char split,
                                            std::vector<std::string> defaultValue = {}) const;

    // The writes ignore an empty key.

    /// Stores the value's text under the trimmed key.
    template <class T>
    void SetValue(std::string_view key, const T& t)
    {
        SetUnderTrimmedKey(key, FormatValue(t, {}));
    }

    /// Stores each value, trimmed, under its trimmed key.
    template <class Map = Properties>
    void SetDict(const Map& dict)
    {
        for (const auto& [key, value] : dict)
        {
            SetUnderTrimmedKey(key, Trim(value));
        }
    }

    // The following take the key as it is.

    /// These two ignore an empty value.
    void SetString(std::string_view key, std::string_view value);
    void SetStringArray(std::string_view key, std::span<const std::string> value, char split);

    bool HasKey(std::string_view key) const { return _properties.Contains(key); }
    void DeleteKey(std::string_view key) { _properties.Remove(key); }
    void DeleteAll() { _properties.clear(); }

    /// The text of the store, always with ':' as its separator. Raises `FormatError` for a pair that the reader would
    /// lose, split or refuse.
    std::string Serialize() const;

    /// Replaces the file with `Serialize()`, or raises and leaves it as it was. False for an empty path.
    bool Write(std::string_view path) const;

    /// One "[key=value]" line for each pair.
    std::string ToString() const override;

private:
    const std::string* Find(std::string_view propName) const;
    void SetUnderTrimmedKey(std::string_view key, std::string_view value);

    template <class T>
    T GetOr(std::string_view propName, T defaultValue) const
    {
        const std::string* value = Find(propName);
        return value != nullptr ? ChangeType<T>(*value) : defaultValue;
    }

    Properties _properties;
};

} // namespace Palomir
