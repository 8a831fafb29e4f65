#pragma once

#include "Base/Objects/Ref.h"
#include "Base/Reflection/Value.h"
#include "Base/Text/TextBuilder.h"
#include "Base/Time/DateTime.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Palomir
{

class FMTStyle;

/// The result buffer of the text-formatting language: every property function of a token pass writes into it. Numbers
/// and dates take the formats of the style that applied itself last, which stays across `Clear` and across parses. It
/// appends straight into one reused UTF-8 builder, so texts and plain integers cost no allocation once it has grown.
class FMTOutput : public virtual Object
{
public:
    void Clear() { m_StringBuilder.Clear(); }
    std::string ToString() const override { return m_StringBuilder.ToString(); }
    /// What was written since the last `Clear`, valid until the next change.
    std::string_view view() const { return m_StringBuilder.view(); }
    /// In UTF-8 bytes.
    int Length() const { return static_cast<int>(m_StringBuilder.size()); }

    const Ref<FMTStyle>& style() const { return m_Style; }
    void setStyle(Ref<FMTStyle> style) { m_Style = std::move(style); }
    /// The style's format texts; empty without a style.
    std::string_view floatToString() const;
    std::string_view intToString() const;
    std::string_view dateTimeToString() const;

    /// Nothing for an empty text.
    void Append(std::string_view text) { m_StringBuilder.Append(text); }
    void Append(const char* text) { Append(text != nullptr ? std::string_view(text) : std::string_view()); }
    void Append(const std::string& text) { Append(std::string_view(text)); }
    /// One character, not its number.
    void Append(char character) { m_StringBuilder.Append(character); }
    /// The texts in order.
    template <class... Texts>
        requires(sizeof...(Texts) >= 1 && sizeof...(Texts) <= 4 &&
                 (std::is_convertible_v<const Texts&, std::string_view> && ...))
    void Append(std::string_view stringVal0, const Texts&... rest)
    {
        Append(stringVal0);
        (Append(std::string_view(rest)), ...);
    }
    /// `count` bytes of the text from `startIndex`; raises RangeError when they lie outside it.
    void Append(std::string_view value, std::size_t startIndex, std::size_t count);
    /// In the style's integer format, or plain.
    void Append(int value);
    /// In the style's float format, or in the shortest form.
    void Append(float value);
    /// In the style's standard date format, or the default one. Raises FormatError when the style's format is not a
    /// standard date format.
    void Append(const DateTime& value);
    /// The value's own text: a 64-bit integer in full, a double in its shortest form.
    void Append(std::int64_t value) { m_StringBuilder.AppendInteger(value); }
    void Append(double value) { m_StringBuilder.AppendDouble(value); }
    void Append(const Value& value);

    /// The text and a "\n"; nothing at all, not even the line break, for an empty text.
    void AppendLine(std::string_view text);
    void AppendLine(const char* text) { AppendLine(text != nullptr ? std::string_view(text) : std::string_view()); }
    void AppendLine(const std::string& text) { AppendLine(std::string_view(text)); }
    /// The value as `Append` writes it, then a "\n".
    void AppendLine(int value);
    void AppendLine(float value);
    void AppendLine(const DateTime& value);
    void AppendLine(const Value& value);

    /// "{" and the items as `Append(Value)` writes them, separated by ",", then "}"; "{}" for none.
    void AppendParamArray(std::span<const Value> array);

    TextBuilder& builder() { return m_StringBuilder; }

private:
    TextBuilder m_StringBuilder;
    Ref<FMTStyle> m_Style;
};

/// Parsed date formats, kept per format text for the run.
class FMTOutputUtils
{
public:
    /// Raises FormatError, and keeps nothing, for a text that is not a standard date format.
    static StandardFormat GetStandardFormat(std::string_view text);
};

} // namespace Palomir
