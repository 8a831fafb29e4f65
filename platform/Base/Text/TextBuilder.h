#pragma once

#include "Base/Time/DateTime.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// A standard format of one letter and an optional precision, such as "D3", "P0" or "O". The default has no letter.
struct StandardFormat
{
    char symbol = 0;
    std::optional<int> precision; ///< 0 to 99.

    bool isDefault() const { return symbol == 0; }
    friend bool operator==(const StandardFormat&, const StandardFormat&) = default;
};

/// Reads a standard date format: one of the letters below, then up to two digits. The precision asks for that many
/// digits of the second's fraction (at most 7) in a form that shows seconds, and is ignored by the others.
///
///   d  short date        "MM/dd/yyyy"              D  long date       "dddd, dd MMMM yyyy"
///   t  short time        "HH:mm"                   T  long time       "HH:mm:ss"
///   f  long date, short time                       F  long date, long time (U is the same, as the time is universal)
///   g  short date, short time                      G  short date, long time: the default
///   M, m  month and day  "MMMM dd"                 Y, y  year and month "yyyy MMMM"
///   s  sortable          "yyyy-MM-ddTHH:mm:ss"     u  universal sortable "yyyy-MM-dd HH:mm:ssZ"
///   O, o  round trip     "yyyy-MM-ddTHH:mm:ss.fffffff"
///   R, r  RFC 1123       "ddd, dd MMM yyyy HH:mm:ss GMT"
///
/// Names are English and nothing depends on a locale. Raises FormatError on any other text, the empty one included.
StandardFormat ParseStandardDateFormat(std::string_view text);

/// A UTF-8 text that is built by appending, and keeps its memory when cleared: once it has grown to the texts it
/// builds, appending texts, integers and short numbers allocates nothing. It is not a view: `view()` ends at the next
/// change.
class TextBuilder
{
public:
    TextBuilder() = default;
    TextBuilder(const TextBuilder& other);
    TextBuilder& operator=(const TextBuilder& other);

    void Clear() { m_Buffer.clear(); }
    /// In bytes.
    std::size_t size() const { return m_Buffer.size(); }
    bool empty() const { return m_Buffer.size() == 0; }
    std::string_view view() const { return {m_Buffer.data(), m_Buffer.size()}; }
    std::string ToString() const { return std::string(view()); }

    void Append(std::string_view text) { m_Buffer.append(text); }
    void Append(char character) { m_Buffer.push_back(character); }
    /// `count` bytes of the text from `startIndex`. Raises RangeError when they lie outside it.
    void Append(std::string_view text, std::size_t startIndex, std::size_t count);
    /// The text, then "\n".
    void AppendLine(std::string_view text = {});

    void AppendInteger(std::int64_t value);
    void AppendUnsigned(std::uint64_t value);
    /// In the shortest form that reads back as the same number, as `Format` writes it.
    void AppendFloat(float value);
    void AppendDouble(double value);
    /// By a numeric format that `Format` reads: a letter with an optional precision ("D3", "P0", "F2") or a picture
    /// ("#,##0.00"). Raises FormatError on any other. A hexadecimal form shows the bits of the value's own width.
    void AppendFormatted(std::int32_t value, std::string_view format);
    void AppendFormatted(std::int64_t value, std::string_view format);
    void AppendFormatted(float value, std::string_view format);
    void AppendFormatted(double value, std::string_view format);

    /// By the standard date format; the default one is "G".
    void AppendDate(const DateTime& date, StandardFormat format = {});

private:
    void AppendFraction(const DateTime& date, int digits);

    fmt::memory_buffer m_Buffer;
};

} // namespace Engine
