/*
 * Converts colours between float channels, bytes and HTML-style text. Parsing sends both '#' text
 * and the digits of a matched name through ParseHexDigits, while the hexadecimal output and
 * Color32 share ToByte, so they round alike.
 */
#include "Engine/Maths/Color.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace Engine
{
PMR_REFLECT(Color)
{
    PMR_FIELD(r);
    PMR_FIELD(g);
    PMR_FIELD(b);
    PMR_FIELD(a);
}

PMR_REFLECT(Color32)
{
    PMR_FIELD(r);
    PMR_FIELD(g);
    PMR_FIELD(b);
    PMR_FIELD(a);
}

namespace
{
// Names must be lower case, as only the caller's text is lowered. Some differ from the constants
// in Color: "green" is half as bright as Color::green, and "yellow" has other levels.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00FFFF"},     {"black", "000000"},   {"blue", "0000FF"},   {"brown", "A52A2A"},  {"cyan", "00FFFF"},
    {"darkblue", "00008B"}, {"fuchsia", "FF00FF"}, {"green", "008000"},  {"grey", "808080"},   {"lightblue", "ADD8E6"},
    {"lime", "00FF00"},     {"magenta", "FF00FF"}, {"maroon", "800000"}, {"navy", "000080"},   {"olive", "808000"},
    {"orange", "FFA500"},   {"purple", "800080"},  {"red", "FF0000"},    {"silver", "C0C0C0"}, {"teal", "008080"},
    {"white", "FFFFFF"},    {"yellow", "FFFF00"},
};

std::optional<Color> ParseHexDigits(std::string_view digits)
{
    const std::size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8)
    {
        return std::nullopt;
    }
    const std::size_t width = count <= 4 ? 1 : 2;
    // Opaque to begin with, so three or six digits leave the alpha at 1.
    Color color = Color::black;
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width))
    {
        unsigned level = 0;
        const char* end = digits.data() + width;
        // Stopping short of the end means a character that is not a hexadecimal digit, as in "1G".
        if (std::from_chars(digits.data(), end, level, 16).ptr != end)
        {
            return std::nullopt;
        }
        // One digit is divided by 15, so "8" gives 8 / 15, the same as "88" with 136 / 255.
        color[channel] = static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    }
    return color;
}

std::uint8_t ToByte(float channel)
{
    // Clamping first keeps the result within a byte. A channel of 0.5 becomes 127.5 and rounds to
    // 128, the even neighbour.
    return static_cast<std::uint8_t>(Maths::RoundToInt(Maths::Clamp01(channel) * 255.0f));
}
} // namespace

std::optional<Color> Color::TryParseHtml(std::string_view text)
{
    if (text.starts_with('#'))
    {
        return ParseHexDigits(text.substr(1));
    }
    for (const auto& [name, digits] : NamedColors)
    {
        // Ignores case. The letter is taken as unsigned because tolower is undefined for negative
        // values other than EOF.
        if (std::ranges::equal(text, name, {}, [](unsigned char letter) { return std::tolower(letter); }))
        {
            return ParseHexDigits(digits);
        }
    }
    return std::nullopt;
}

std::string Color::ToHtmlStringRGB() const
{
    // Zero padding keeps two digits per channel. TryParseHtml needs a '#' put in front to read
    // this back.
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHtmlStringRGBA() const
{
    return fmt::format("{}{:02X}", ToHtmlStringRGB(), ToByte(a));
}

std::string Color::ToString() const
{
    return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a);
}

Color32::Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a))
{
}

std::string Color32::ToString() const
{
    // fmt prints these bytes as numbers, not as characters.
    return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a);
}
} // namespace Engine
