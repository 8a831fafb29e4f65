#include "TextMesh/MeshText.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Unicode.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Maths/Plane.h"
#include "Engine/Maths/Ray.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "TextMesh/MeshTextSettings.h"
#include "TextMesh/MeshTextStyleSheet.h"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <limits>
#include <vector>

namespace Engine
{

// What reaches a field of the markup through the description may change it unseen by the setters, so each such reach
// has the markup read again. The sizes need no mark: the parse and the measures compare them as they stand.
#define PMR_MARKUP_FIELD(field)                                                                                    \
    description.AddField(#field, ::Engine::TypeOf<decltype(Self::field)>(), true, false, [](void* self) -> void* { \
        static_cast<Self*>(self)->m_NeedsParse = true;                                                             \
        return &static_cast<Self*>(self)->field;                                                                   \
    })

PMR_REFLECT(MeshText, Graphic)
{
    PMR_MARKUP_FIELD(m_Text);
    PMR_FIELD(m_FontSize);
    PMR_FIELD(m_LineSpacing);
    PMR_FIELD(m_Alignment);
    PMR_FIELD(m_EnableWordWrapping);
    PMR_MARKUP_FIELD(m_RichText);
    PMR_MARKUP_FIELD(m_TextStyle);
    PMR_MARKUP_FIELD(m_StyleSheet);
    PMR_FIELD(m_FontSharedMaterial);
    PMR_FIELD(outlineColor);
    PMR_FIELD(underlayColor);
    PMR_FIELD(enableVertexGradient);
    PMR_FIELD(colorGradient);
    PMR_FIELD(colorMode);
    PMR_FIELD(isVolumetricText);
    PMR_PROPERTY(text, setText);
}

#undef PMR_MARKUP_FIELD

namespace
{

/// Longer than any tag that is read; a "<" without a ">" this close is shown as text.
constexpr std::size_t k_MaxTagLength = 256;
/// Styles may name styles; deeper than this they are left out, which also ends a style that names itself.
constexpr int k_MaxStyleDepth = 8;
/// How many of the styles last looked up a parse searches for the name it looks up, before noting it again.
constexpr std::size_t k_RecentStyleLookups = 8;
constexpr float k_BaselineShare = 0.75f; ///< Of the glyph box, from its top to the baseline.
constexpr float k_VolumeDepthShare = 0.1f;
constexpr int k_TabColumns = 4;

/// A float as its bits, as what a parse or a measure read is compared: -0 is not 0, and a NaN equals its own bits.
std::uint32_t BitsOf(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

bool EqualsAsciiNoCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(),
                                                     [](char a, char b) { return ToUpperAscii(a) == ToUpperAscii(b); });
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

/// The value of a hexadecimal digit in either case, or -1.
int HexDigitValue(char digit)
{
    if (digit >= '0' && digit <= '9')
    {
        return digit - '0';
    }
    const char lower = static_cast<char>(digit | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// The colour a colour tag names, as an HTML colour reads. "#RRGGBB" and "#RRGGBBAA", which nearly every tag uses,
/// are read here pair by pair: a channel's byte that becomes a level and is rounded back gives itself again, so each
/// pair is its byte. Any other value goes through the general reading.
std::optional<Color32> TagColor(std::string_view value)
{
    if ((value.size() == 7 || value.size() == 9) && value[0] == '#')
    {
        std::uint8_t channels[4] = {0, 0, 0, 255};
        bool isRead = true;
        for (std::size_t channel = 0; channel * 2 + 1 < value.size(); ++channel)
        {
            const int high = HexDigitValue(value[channel * 2 + 1]);
            const int low = HexDigitValue(value[channel * 2 + 2]);
            if (high < 0 || low < 0)
            {
                isRead = false;
                break;
            }
            channels[channel] = static_cast<std::uint8_t>(high * 16 + low);
        }
        if (isRead)
        {
            return Color32(channels[0], channels[1], channels[2], channels[3]);
        }
    }
    const std::optional<Color> color = Color::TryParseHtml(value);
    return color ? std::optional<Color32>(Color32(*color)) : std::nullopt;
}

/// A length of layout units, or of font sizes with "em"; none for anything else.
std::optional<float> ParseLength(std::string_view value, float fontSize)
{
    value = Unquote(value);
    float scale = 1.0f;
    if (value.ends_with("em"))
    {
        scale = fontSize;
        value.remove_suffix(2);
    }
    else if (value.ends_with("px"))
    {
        value.remove_suffix(2);
    }
    float number = 0.0f;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (value.empty() || error != std::errc() || stop != end || !std::isfinite(number))
    {
        return std::nullopt;
    }
    return number * scale;
}

/// The columns a character takes: 0 for one without a glyph of its own, 2 for a wide one.
int ColumnsOf(char32_t character)
{
    if (character >= U' ' && character < 0x7F)
    {
        return 1;
    }
    if (character == U'\t')
    {
        return k_TabColumns;
    }
    if (character == U'\n')
    {
        return 0;
    }
    return std::max(utf8proc_charwidth(static_cast<utf8proc_int32_t>(character)), 0);
}

/// The no-break spaces and the word joiner, which hold the characters on both sides on one line.
bool IsGlue(char32_t character)
{
    return character == 0xA0 || character == 0x2007 || character == 0x202F || character == 0x2060;
}

/// White space, without a call for the common characters.
bool IsWhite(char32_t character)
{
    if (character < 0x80)
    {
        return (character == U' ') | (character - U'\t' <= U'\r' - U'\t');
    }
    return IsWhiteSpace(character);
}

/// The corner colours of a character under a vertex gradient, bottom-left, top-left, top-right, bottom-right.
void GradientColors(const MeshText& text, Color32 base, std::span<Color32, 4> corners)
{
    const VertexGradient& gradient = text.colorGradient;
    Color bottomLeft = gradient.bottomLeft;
    Color topLeft = gradient.topLeft;
    Color topRight = gradient.topRight;
    Color bottomRight = gradient.bottomRight;
    switch (text.colorMode)
    {
    case ColorMode::Single:
        bottomLeft = topLeft = topRight = bottomRight = gradient.topLeft;
        break;
    case ColorMode::HorizontalGradient:
        bottomLeft = gradient.topLeft;
        topRight = bottomRight = gradient.topRight;
        break;
    case ColorMode::VerticalGradient:
        topRight = gradient.topLeft;
        bottomLeft = bottomRight = gradient.bottomLeft;
        break;
    case ColorMode::FourCornersGradient:
        break;
    }
    const Color tint(base);
    corners[0] = Color32(bottomLeft * tint);
    corners[1] = Color32(topLeft * tint);
    corners[2] = Color32(topRight * tint);
    corners[3] = Color32(bottomRight * tint);
}

} // namespace

GradientTextureRequestEvent& MeshText::OnGradientTextureRequest()
{
    return Immortal<GradientTextureRequestEvent, MeshText>();
}

void MeshText::AddGradientTextureRequest(GradientTextureRequest handler)
{
    OnGradientTextureRequest() += std::move(handler);
}

void MeshText::RemoveGradientTextureRequest(const GradientTextureRequest& handler)
{
    OnGradientTextureRequest() -= handler;
}

std::optional<TextMeshTextureGradient> MeshText::RequestGradientTexture(std::string_view key)
{
    return OnGradientTextureRequest()(key);
}

// Properties.

void MeshText::setText(std::string text)
{
    if (text == m_Text)
    {
        return;
    }
    m_Text = std::move(text);
    m_NeedsParse = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

float MeshText::fontSize() const
{
    return m_FontSize > 0 ? m_FontSize : MeshTextSettings::current()->defaultFontSize;
}

void MeshText::setFontSize(float size)
{
    // No mark of the markup: the parse compares the size in use with the one it read.
    m_FontSize = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void MeshText::setLineSpacing(float spacing)
{
    m_LineSpacing = spacing;
    SetVerticesDirty();
    SetLayoutDirty();
}

void MeshText::setAlignment(TextAlignment alignment)
{
    m_Alignment = alignment;
    SetVerticesDirty();
}

void MeshText::setEnableWordWrapping(bool wrap)
{
    m_EnableWordWrapping = wrap;
    SetVerticesDirty();
    SetLayoutDirty();
}

void MeshText::setRichText(bool on)
{
    if (on != m_RichText)
    {
        m_RichText = on;
        m_NeedsParse = true;
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

Ref<MeshTextStyleSheet> MeshText::styleSheet() const
{
    return m_StyleSheet ? m_StyleSheet : MeshTextSettings::current()->defaultStyleSheet;
}

void MeshText::setStyleSheet(Ref<MeshTextStyleSheet> sheet)
{
    m_StyleSheet = std::move(sheet);
    m_NeedsParse = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

void MeshText::SetTextStyle(std::string_view name)
{
    if (name == m_TextStyle)
    {
        return;
    }
    const Ref<MeshTextStyleSheet> sheet = styleSheet();
    if (!sheet || sheet->GetStyle(name) == nullptr)
    {
        return;
    }
    m_TextStyle = name;
    m_NeedsParse = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

void MeshText::setFontSharedMaterial(Ref<Material> material)
{
    setMaterial(material);
    m_FontSharedMaterial = std::move(material);
}

void MeshText::SetVerticesDirty()
{
    Graphic::SetVerticesDirty();
    m_DirtyVertices();
}

void MeshText::SetLayoutDirty()
{
    m_DirtyLayout();
}

void MeshText::OnEnable()
{
    Graphic::OnEnable();
    SetVerticesDirty();
}

void MeshText::UpdateMeshPadding()
{
    // The fixed font draws its glyphs to the edge of their boxes, so no material widens them.
    m_MeshPadding = 0.0f;
    SetVerticesDirty();
}

int MeshText::GetSimpleHashCode(std::string_view text)
{
    std::uint32_t hash = 0;
    for (const char16_t unit : ToUtf16(text))
    {
        hash = ((hash << 5) + hash) ^ unit;
    }
    return static_cast<int>(hash);
}

// Parsing: the markup becomes a list of items, characters and gaps, with their colours and offsets.

void MeshText::EnsureParsed()
{
    if (m_NeedsParse || !IsParseCurrent())
    {
        Parse();
        m_NeedsParse = false;
    }
}

bool MeshText::IsParseCurrent() const
{
    if (BitsOf(fontSize()) != m_ParsedFontSize)
    {
        return false;
    }
    if (m_StyleLookupCount == 0)
    {
        return true;
    }
    // Every style looked up again in the sheet now in use, which the settings or the sheet's own list may have changed:
    // the same answers give the same parse.
    const Ref<MeshTextStyleSheet> sheet = styleSheet();
    for (std::size_t index = 0; index < m_StyleLookupCount; ++index)
    {
        const StyleLookup& lookup = m_StyleLookups[index];
        const MeshTextStyle* style = sheet ? sheet->GetStyle(lookup.name) : nullptr;
        if ((style != nullptr) != lookup.isFound)
        {
            return false;
        }
        if (style != nullptr && (style->openingDefinition != lookup.openingDefinition ||
                                 style->closingDefinition != lookup.closingDefinition))
        {
            return false;
        }
    }
    return true;
}

const MeshTextStyle* MeshText::LookUpStyle(const MeshTextStyleSheet* sheet, std::string_view name)
{
    const MeshTextStyle* style = sheet != nullptr ? sheet->GetStyle(name) : nullptr;
    // A name is noted once while it recurs among the last few noted, as markup repeats its styles: a search of every
    // name noted would make markup of many names cost the square of their number.
    const std::size_t recent = std::min(m_StyleLookupCount, k_RecentStyleLookups);
    for (std::size_t index = m_StyleLookupCount - recent; index < m_StyleLookupCount; ++index)
    {
        if (m_StyleLookups[index].name == name)
        {
            // The sheet does not change within a parse, so a name gives what it gave before.
            return style;
        }
    }
    if (m_StyleLookupCount == m_StyleLookups.size())
    {
        m_StyleLookups.emplace_back();
    }
    StyleLookup& lookup = m_StyleLookups[m_StyleLookupCount++];
    lookup.name.assign(name);
    lookup.isFound = style != nullptr;
    lookup.openingDefinition.assign(style != nullptr ? std::string_view(style->openingDefinition) : std::string_view());
    lookup.closingDefinition.assign(style != nullptr ? std::string_view(style->closingDefinition) : std::string_view());
    return style;
}

void MeshText::Parse()
{
    m_ItemCount = 0;
    m_ColorStack.clear();
    m_OpenStyles.clear();
    m_ParsedLinkCount = 0;
    m_OpenLink = -1;
    m_ParsedCharacters = 0;
    m_VOffset = 0.0f;
    m_StyleLookupCount = 0;
    ++m_ParseVersion;
    m_ParsedFontSize = BitsOf(fontSize());
    m_ParseColumn = fontSize() * 0.5f;
    const MeshTextStyle* style = nullptr;
    if (m_RichText && !m_TextStyle.empty())
    {
        const Ref<MeshTextStyleSheet> sheet = styleSheet();
        style = LookUpStyle(sheet.Get(), m_TextStyle);
    }
    if (style != nullptr)
    {
        ParseMarkup(style->openingDefinition, 0, 1);
    }
    ParseMarkup(m_Text, -1, 0);
    if (style != nullptr)
    {
        ParseMarkup(style->closingDefinition, static_cast<int>(m_Text.size()), 1);
    }
    CloseLink();
}

MeshText::Item* MeshText::AppendItems(std::size_t count)
{
    const std::size_t needed = m_ItemCount + count;
    if (needed > m_Items.size())
    {
        m_Items.resize(std::max(needed, m_Items.size() * 2));
    }
    Item* const items = m_Items.data() + m_ItemCount;
    m_ItemCount = needed;
    return items;
}

namespace
{

/// Whether a line may end after `before`, the item before a wide character or glue: the break before a wide character
/// is kept on the item before it, so that the line breaking knows one kind of place only. Glue holds the character
/// before it, but not white space: a line may still end after an ordinary space, so that what the glue holds starts
/// the next line whole. Out of line, as it is seldom called and would crowd the parse of each character.
template <class ParsedItem>
[[gnu::noinline]] void MarkBreakBefore(ParsedItem& before, bool glue)
{
    if (!glue)
    {
        before.flags |= ParsedItem::k_BreakAfter;
    }
    else if (!before.white())
    {
        before.flags &= static_cast<std::uint8_t>(~ParsedItem::k_BreakAfter);
    }
}

} // namespace

// Inlined into the parse of each plain character, which it is most of the work of.
[[gnu::always_inline]] inline void MeshText::AddCharacter(char32_t character, int sourceIndex)
{
    character = character == U'\r' ? U'\n' : character;
    const int columns = ColumnsOf(character);
    const bool ownColor = !m_ColorStack.empty();
    const bool wide = columns >= 2 && character != U'\t';
    const bool white = IsWhite(character);
    const bool glue = character >= 0xA0 && IsGlue(character);
    // A line may end before a wide character as well as after it, unless glue holds it there.
    const bool breaksBefore = wide && !(m_ItemCount > 0 && m_Items[m_ItemCount - 1].glue());
    // Written in place, whole: an item put together on the stack and copied in stalls on the copy.
    Item& item = *AppendItems(1);
    item = {.character = character,
            .sourceIndex = sourceIndex,
            .advance = m_ParseColumn * static_cast<float>(columns),
            .voffset = m_VOffset,
            .color = ownColor ? m_ColorStack.back() : Color32{255, 255, 255, 255},
            .flags = static_cast<std::uint8_t>((white ? Item::k_White : 0) | (ownColor ? Item::k_OwnColor : 0) |
                                               ((white || wide) && !glue ? Item::k_BreakAfter : 0) |
                                               (glue ? Item::k_Glue : 0))};
    if ((breaksBefore || glue) && m_ItemCount > 1) [[unlikely]]
    {
        // Taken after the append, which may have moved the items.
        MarkBreakBefore(m_Items[m_ItemCount - 2], glue);
    }
    if (m_OpenLink >= 0)
    {
        MeshTextLinkInfo& link = m_ParsedLinks[m_OpenLink];
        if (item.character < 0x80)
        {
            link.linkText.push_back(static_cast<char>(item.character));
        }
        else
        {
            AppendCodePoint(link.linkText, item.character);
        }
        ++link.linkTextLength;
    }
    ++m_ParsedCharacters;
}

namespace
{

/// What a plain run needs of each ASCII byte: the character it stands for, its columns and whether it is white space.
struct AsciiClass
{
    char32_t character = 0;
    float columns = 0.0f;
    std::uint8_t flags = 0; ///< As an item's: white space may end a line.
};

} // namespace

std::size_t MeshText::AddPlainRun(std::string_view markup, std::size_t position, int sourceIndex)
{
    const bool rich = m_RichText;
    // Room for the rest of the markup, counted in only as far as the run goes: one walk finds its end and fills it.
    const std::size_t room = markup.size() - position;
    if (m_ItemCount + room > m_Items.size())
    {
        m_Items.resize(std::max(m_ItemCount + room, m_Items.size() * 2));
    }
    // Everything the run shares is read once: stores of the items' bytes could alias the members.
    Item* const items = m_Items.data() + m_ItemCount;
    const char* const bytes = markup.data() + position;
    static const std::array<AsciiClass, 0x80> s_Classes = [] {
        std::array<AsciiClass, 0x80> table{};
        for (char32_t byte = 0; byte < 0x80; ++byte)
        {
            const char32_t character = byte == U'\r' ? U'\n' : byte;
            const bool white = IsWhite(character);
            table[byte] = {.character = character,
                           .columns = static_cast<float>(ColumnsOf(character)),
                           .flags =
                               white ? static_cast<std::uint8_t>(Item::k_White | Item::k_BreakAfter) : std::uint8_t{0}};
        }
        return table;
    }();
    const AsciiClass* const classes = s_Classes.data();
    const float column = m_ParseColumn;
    const float voffset = m_VOffset;
    const bool ownColor = !m_ColorStack.empty();
    const Color32 color = ownColor ? m_ColorStack.back() : Color32{255, 255, 255, 255};
    const std::uint8_t ownColorFlag = ownColor ? Item::k_OwnColor : 0;
    // Rich text stops a run at a tag; plain text only beyond ASCII, which this byte stands for.
    const unsigned char tagStart = rich ? '<' : 0x80;
    // A character of the text is its own source; one of a style's definition has the style's tag.
    const int sourceStep = sourceIndex >= 0 ? 0 : 1;
    int source = sourceIndex >= 0 ? sourceIndex : static_cast<int>(position);
    std::size_t count = 0;
    for (; count < room; ++count, source += sourceStep)
    {
        const auto byte = static_cast<unsigned char>(bytes[count]);
        if (byte >= 0x80 || byte == tagStart)
        {
            break;
        }
        const AsciiClass& kind = classes[byte];
        items[count] = {.character = kind.character,
                        .sourceIndex = source,
                        .advance = column * kind.columns,
                        .voffset = voffset,
                        .color = color,
                        .flags = static_cast<std::uint8_t>(kind.flags | ownColorFlag)};
    }
    m_ItemCount += count;
    if (m_OpenLink >= 0)
    {
        MeshTextLinkInfo& link = m_ParsedLinks[m_OpenLink];
        const std::size_t first = link.linkText.size();
        link.linkText.append(bytes, count);
        std::replace(link.linkText.begin() + static_cast<std::ptrdiff_t>(first), link.linkText.end(), '\r', '\n');
        link.linkTextLength += static_cast<int>(count);
    }
    m_ParsedCharacters += static_cast<int>(count);
    return position + count;
}

void MeshText::ParseMarkup(std::string_view markup, int sourceIndex, int depth)
{
    std::size_t position = 0;
    while (position < markup.size())
    {
        const int source = sourceIndex >= 0 ? sourceIndex : static_cast<int>(position);
        if (m_RichText && markup[position] == '<')
        {
            const std::size_t limit = std::min(markup.size(), position + k_MaxTagLength);
            std::size_t end = position + 1;
            while (end < limit && markup[end] != '>' && markup[end] != '<')
            {
                ++end;
            }
            if (end < limit && markup[end] == '>' &&
                ParseTag(markup.substr(position + 1, end - position - 1), source, depth))
            {
                position = end + 1;
                continue;
            }
        }
        const auto byte = static_cast<unsigned char>(markup[position]);
        if (byte < 0x80 && byte != '<')
        {
            position = AddPlainRun(markup, position, sourceIndex);
            continue;
        }
        if (byte < 0x80)
        {
            ++position;
            AddCharacter(byte, source);
            continue;
        }
        const char32_t character = NextCodePoint(markup, position);
        AddCharacter(character, source);
    }
}

bool MeshText::ParseTag(std::string_view tag, int sourceIndex, int depth)
{
    const std::size_t equals = tag.find('=');
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : tag.substr(equals + 1);
    const float size = fontSize();
    if (EqualsAsciiNoCase(name, "br") && equals == std::string_view::npos)
    {
        AddCharacter(U'\n', sourceIndex);
        return true;
    }
    if (EqualsAsciiNoCase(name, "link") && equals != std::string_view::npos)
    {
        CloseLink();
        if (m_ParsedLinkCount == static_cast<int>(m_ParsedLinks.size()))
        {
            m_ParsedLinks.emplace_back();
        }
        MeshTextLinkInfo& link = m_ParsedLinks[m_ParsedLinkCount];
        link.linkId.assign(Unquote(value));
        link.linkText.clear();
        link.linkTextfirstCharacterIndex = m_ParsedCharacters;
        link.linkTextLength = 0;
        m_OpenLink = m_ParsedLinkCount++;
        return true;
    }
    if (EqualsAsciiNoCase(name, "/link"))
    {
        CloseLink();
        return true;
    }
    if (EqualsAsciiNoCase(name, "space"))
    {
        const std::optional<float> length = ParseLength(value, size);
        if (!length)
        {
            return false;
        }
        *AppendItems(1) = {
            .character = 0, .sourceIndex = sourceIndex, .advance = *length, .voffset = m_VOffset, .flags = Item::k_Gap};
        return true;
    }
    if (EqualsAsciiNoCase(name, "voffset"))
    {
        const std::optional<float> length = ParseLength(value, size);
        if (!length)
        {
            return false;
        }
        m_VOffset = *length;
        return true;
    }
    if (EqualsAsciiNoCase(name, "/voffset"))
    {
        m_VOffset = 0.0f;
        return true;
    }
    if (EqualsAsciiNoCase(name, "color"))
    {
        const std::optional<Color32> color = TagColor(Unquote(value));
        if (!color)
        {
            return false;
        }
        m_ColorStack.push_back(*color);
        return true;
    }
    if (EqualsAsciiNoCase(name, "/color"))
    {
        if (!m_ColorStack.empty())
        {
            m_ColorStack.pop_back();
        }
        return true;
    }
    if (EqualsAsciiNoCase(name, "style") && equals != std::string_view::npos)
    {
        const Ref<MeshTextStyleSheet> sheet = styleSheet();
        const MeshTextStyle* style = LookUpStyle(sheet.Get(), Unquote(value));
        m_OpenStyles.push_back({style, depth});
        if (style != nullptr && depth < k_MaxStyleDepth)
        {
            ParseMarkup(style->openingDefinition, sourceIndex, depth + 1);
        }
        return true;
    }
    if (EqualsAsciiNoCase(name, "/style"))
    {
        // The innermost style opened by markup of the same depth, so that a definition's own styles stay its own.
        for (std::size_t open = m_OpenStyles.size(); open-- > 0;)
        {
            if (m_OpenStyles[open].depth == depth)
            {
                const MeshTextStyle* style = m_OpenStyles[open].style;
                m_OpenStyles.erase(m_OpenStyles.begin() + static_cast<std::ptrdiff_t>(open));
                if (style != nullptr && depth < k_MaxStyleDepth)
                {
                    ParseMarkup(style->closingDefinition, sourceIndex, depth + 1);
                }
                break;
            }
        }
        return true;
    }
    return false;
}

void MeshText::CloseLink()
{
    m_OpenLink = -1;
}

// Layout.

namespace
{

/// Where the characters of one line go: the pen's start, the top of the glyph boxes, and the line's number.
struct LinePlace
{
    float top = 0.0f;
    float size = 0.0f;
    float baselineDrop = 0.0f;
    int line = 0;
    Color32 baseColor;
};

/// Writes the character an item makes with its left edge at `x`; gives whether it is visible.
template <class ParsedItem>
[[gnu::always_inline]] inline bool PlaceCharacter(MeshTextCharacterInfo& target, const ParsedItem& item, float x,
                                                  LinePlace place)
{
    const float glyphTop = place.top + item.voffset;
    const float glyphBottom = glyphTop - place.size;
    const float right = x + item.advance;
    const bool isVisible = item.advance > 0 && !item.white();
    // Chosen by a mask: a select between the item's colour and the line's keeps the line's in memory.
    const std::uint32_t own = 0u - static_cast<std::uint32_t>(item.ownColor());
    const auto color = std::bit_cast<Color32>((std::bit_cast<std::uint32_t>(item.color) & own) |
                                              (std::bit_cast<std::uint32_t>(place.baseColor) & ~own));
    target = {.character = item.character,
              .index = item.sourceIndex,
              .bottomLeft = {x, glyphBottom, 0.0f},
              .topLeft = {x, glyphTop, 0.0f},
              .topRight = {right, glyphTop, 0.0f},
              .bottomRight = {right, glyphBottom, 0.0f},
              .origin = x,
              .xAdvance = right,
              .ascender = glyphTop,
              .descender = glyphBottom,
              .baseLine = glyphTop - place.baselineDrop,
              .lineNumber = place.line,
              .isVisible = isVisible,
              .color = color,
              .materialReferenceIndex = 0,
              .vertexIndex = 0};
    return isVisible;
}

/// Fills in a line's entry.
// By value, as the placing takes the line: an address that escaped would keep the walk's line in memory.
void DescribeLine(MeshTextLineInfo& lineInfo, LinePlace place, float lineHeight, int firstCharacter, int end,
                  int visible, float width)
{
    lineInfo = {};
    lineInfo.firstCharacterIndex = firstCharacter;
    lineInfo.lastCharacterIndex = end > firstCharacter ? end - 1 : -1;
    lineInfo.characterCount = end - firstCharacter;
    lineInfo.visibleCharacterCount = visible;
    lineInfo.width = width;
    lineInfo.ascender = place.top;
    lineInfo.descender = place.top - place.size;
    lineInfo.baseline = place.top - place.size * k_BaselineShare;
    lineInfo.lineHeight = lineHeight;
}

/// One line broken off greedily: its items, its width to the pen after its last item that is not white space, and the
/// first item of the line after it.
struct BrokenLine
{
    int first = 0;
    int last = -1;
    float width = 0.0f;
    int next = 0;
};

/// Breaks off the line that starts at item `first`: at a newline, or where an item that is not white space would pass
/// `wrapWidth`, after the last item that the line may end with, or inside a word that has no such item. White space
/// hangs past the edge.
template <class ParsedItem>
[[gnu::always_inline]] inline BrokenLine BreakLine(const ParsedItem* items, int itemCount, int first, float wrapWidth)
{
    int lastBreak = -1;
    float pen = 0.0f;
    float inked = 0.0f;        ///< The pen after the line's last item that is not white space.
    float inkedAtBreak = 0.0f; ///< The same at `lastBreak`.
    for (int index = first; index < itemCount; ++index)
    {
        const ParsedItem& item = items[index];
        if (item.character == U'\n')
        {
            return {first, index, inked, index + 1};
        }
        // Without a branch on white space, which follows no pattern a predictor could learn.
        const bool white = item.white();
        const float next = pen + item.advance;
        if ((!white & (index > first) & (next > wrapWidth)) != 0) [[unlikely]]
        {
            int end = lastBreak;
            float width = inkedAtBreak;
            if (end < first)
            {
                end = index - 1;
                width = inked;
            }
            return {first, end, width, end + 1};
        }
        pen = next;
        inked = white ? inked : pen;
        const bool canBreak = item.breakAfter();
        lastBreak = canBreak ? index : lastBreak;
        inkedAtBreak = canBreak ? inked : inkedAtBreak;
    }
    return {first, itemCount - 1, inked, itemCount};
}

/// Writes the characters of items `first` to `last` from `x` on, from `characterIndex` on, which moves past them;
/// gives how many are visible.
template <class ParsedItem>
[[gnu::always_inline]] inline int PlaceLine(MeshTextCharacterInfo* characters, int& characterIndex,
                                            const ParsedItem* items, int first, int last, float x, LinePlace place)
{
    // Counted in locals: the table's entries could alias them, which would keep them in memory.
    int index = characterIndex;
    int visible = 0;
    for (const ParsedItem *parsed = items + first, *end = items + last + 1; parsed < end; ++parsed)
    {
        if (!parsed->gap())
        {
            visible += PlaceCharacter(characters[index], *parsed, x, place) ? 1 : 0;
            ++index;
        }
        x += parsed->advance;
    }
    characterIndex = index;
    return visible;
}

} // namespace

float MeshText::Layout(MeshTextInfo& info, float wrapWidth, Rect area) const
{
    const auto flags = static_cast<std::int32_t>(m_Alignment);
    const bool isLeft = (flags & (2 | 4 | 32)) == 0;
    const bool isTop = (flags & 1024) == 0 && (flags & 256) != 0;
    // From the top left every line starts where it is known before the text is broken, so both happen in one walk.
    const float widest =
        isLeft && isTop ? PlaceWhileBreaking(info, wrapWidth, area) : BreakThenPlace(info, wrapWidth, area);
    CopyLinks(info);
    return widest;
}

float MeshText::MeasureLines(float wrapWidth, int& lineCount) const
{
    // The lines as either way of placing breaks them, and their widths taken into the widest in the same order.
    const int itemCount = static_cast<int>(m_ItemCount);
    const Item* const items = m_Items.data();
    float widest = 0.0f;
    int lines = 0;
    for (int first = 0; first < itemCount; ++lines)
    {
        const BrokenLine line = BreakLine(items, itemCount, first, wrapWidth);
        widest = std::max(widest, line.width);
        first = line.next;
    }
    if (itemCount > 0 && items[itemCount - 1].character == U'\n')
    {
        widest = std::max(widest, 0.0f);
        ++lines;
    }
    lineCount = lines;
    return widest;
}

float MeshText::PlaceWhileBreaking(MeshTextInfo& info, float wrapWidth, Rect area) const
{
    const float size = fontSize();
    const float lineHeight = size + m_LineSpacing;
    const int itemCount = static_cast<int>(m_ItemCount);
    const Item* const items = m_Items.data();
    info.characterCount = m_ParsedCharacters;
    info.characterInfo.resize(static_cast<std::size_t>(m_ParsedCharacters));
    MeshTextCharacterInfo* const characters = info.characterInfo.data();
    const float left = area.xMin();
    const float top = area.yMax();
    LinePlace place{
        .top = top, .size = size, .baselineDrop = size * k_BaselineShare, .line = 0, .baseColor = Color32(color)};
    float widest = 0.0f;
    int characterIndex = 0;
    // Each line is placed as soon as it is broken off, since from the top left its start is known already.
    const auto placeLine = [&](const BrokenLine& line) __attribute__((always_inline)) {
        const int firstCharacter = characterIndex;
        const int visible = PlaceLine(characters, characterIndex, items, line.first, line.last, left, place);
        if (static_cast<std::size_t>(place.line) >= info.lineInfo.size())
        {
            info.lineInfo.emplace_back();
        }
        DescribeLine(info.lineInfo[place.line], place, lineHeight, firstCharacter, characterIndex, visible, line.width);
        widest = std::max(widest, line.width);
        ++place.line;
        place.top = top - static_cast<float>(place.line) * lineHeight;
    };
    for (int first = 0; first < itemCount;)
    {
        const BrokenLine line = BreakLine(items, itemCount, first, wrapWidth);
        placeLine(line);
        first = line.next;
    }
    // A text that ends with a newline ends with an empty line.
    if (itemCount > 0 && items[itemCount - 1].character == U'\n')
    {
        placeLine({itemCount, itemCount - 1, 0.0f, itemCount});
    }
    info.lineCount = place.line;
    info.lineInfo.resize(static_cast<std::size_t>(place.line));
    return widest;
}

float MeshText::BreakThenPlace(MeshTextInfo& info, float wrapWidth, Rect area) const
{
    const float size = fontSize();
    const float lineHeight = size + m_LineSpacing;
    const int itemCount = static_cast<int>(m_ItemCount);
    // Read once: the tables' byte-sized fields could alias the members, which would be read again after each.
    const Item* const items = m_Items.data();

    // The lines first, as ranges of items, for the height of the block.
    std::vector<LineRange>& ranges = m_LineRanges;
    ranges.clear();
    for (int first = 0; first < itemCount;)
    {
        const BrokenLine line = BreakLine(items, itemCount, first, wrapWidth);
        ranges.push_back({line.first, line.last, line.width});
        first = line.next;
    }
    if (itemCount > 0 && items[itemCount - 1].character == U'\n')
    {
        ranges.push_back({itemCount, itemCount - 1, 0.0f});
    }

    const int lineCount = static_cast<int>(ranges.size());
    const float totalHeight = lineCount > 0 ? static_cast<float>(lineCount - 1) * lineHeight + size : 0.0f;
    const auto flags = static_cast<std::int32_t>(m_Alignment);
    float top = area.yMax();
    if ((flags & 1024) != 0)
    {
        top = area.yMin() + totalHeight;
    }
    else if ((flags & 256) == 0)
    {
        top = area.center().y + totalHeight * 0.5f;
    }

    info.characterCount = m_ParsedCharacters;
    info.characterInfo.resize(static_cast<std::size_t>(m_ParsedCharacters));
    info.lineCount = lineCount;
    info.lineInfo.resize(static_cast<std::size_t>(lineCount));
    MeshTextCharacterInfo* const characters = info.characterInfo.data();
    const Color32 baseColor(color);
    float widest = 0.0f;
    int characterIndex = 0;
    for (int line = 0; line < lineCount; ++line)
    {
        const LineRange range = ranges[line];
        // The width leaves trailing white space out.
        const float width = range.width;
        widest = std::max(widest, width);
        float x = area.xMin();
        if ((flags & 4) != 0)
        {
            x = area.xMax() - width;
        }
        else if ((flags & (2 | 32)) != 0)
        {
            x = area.xMin() + (area.width - width) * 0.5f;
        }
        const LinePlace place{.top = top - static_cast<float>(line) * lineHeight,
                              .size = size,
                              .baselineDrop = size * k_BaselineShare,
                              .line = line,
                              .baseColor = baseColor};
        const int firstCharacter = characterIndex;
        const int visible = PlaceLine(characters, characterIndex, items, range.first, range.last, x, place);
        DescribeLine(info.lineInfo[line], place, lineHeight, firstCharacter, characterIndex, visible, width);
    }
    return widest;
}

void MeshText::CopyLinks(MeshTextInfo& info) const
{
    info.linkCount = m_ParsedLinkCount;
    info.linkInfo.resize(static_cast<std::size_t>(m_ParsedLinkCount));
    for (int link = 0; link < m_ParsedLinkCount; ++link)
    {
        const MeshTextLinkInfo& parsed = m_ParsedLinks[link];
        MeshTextLinkInfo& target = info.linkInfo[link];
        target.linkId.assign(parsed.linkId);
        target.linkText.assign(parsed.linkText);
        target.linkTextfirstCharacterIndex = parsed.linkTextfirstCharacterIndex;
        target.linkTextLength = parsed.linkTextLength;
    }
    if (info.meshInfo.empty())
    {
        info.meshInfo.emplace_back();
    }
}

float MeshText::WrapWidth() const
{
    return m_EnableWordWrapping ? const_cast<MeshText*>(this)->rectTransform()->rect().width
                                : std::numeric_limits<float>::infinity();
}

Rect MeshText::Area() const
{
    return const_cast<MeshText*>(this)->rectTransform()->rect();
}

Vector2 MeshText::MeasurePreferredSize(std::string_view markup, float fontSize, float wrapWidth)
{
    // One measurer for all callers, kept off any scene: only its parse and its line breaking are used.
    Ref<MeshText>& measurer = Immortal<Ref<MeshText>, MeshTextSettings>();
    if (!measurer)
    {
        measurer = New<MeshText>();
    }
    MeshText& text = *measurer;
    text.m_Text.assign(markup);
    text.m_FontSize = fontSize;
    text.m_NeedsParse = true;
    text.EnsureParsed();
    int lines = 0;
    const float width = text.MeasureLines(std::numeric_limits<float>::infinity(), lines);
    text.MeasureLines(wrapWidth, lines);
    const float size = text.fontSize();
    return {width, lines > 0 ? static_cast<float>(lines - 1) * size + size : 0.0f};
}

float MeshText::preferredWidth()
{
    EnsureParsed();
    constexpr float k_Unwrapped = std::numeric_limits<float>::infinity();
    const MeasureInputs inputs{.parse = m_ParseVersion,
                               .wrapWidth = BitsOf(k_Unwrapped),
                               .fontSize = BitsOf(fontSize()),
                               .lineSpacing = BitsOf(m_LineSpacing)};
    KeptMeasure& kept = m_KeptPreferredWidth;
    if (!kept.isKept || !(kept.inputs == inputs))
    {
        int lines = 0;
        kept = {.isKept = true, .inputs = inputs, .value = MeasureLines(k_Unwrapped, lines)};
    }
    return kept.value;
}

float MeshText::preferredHeight()
{
    EnsureParsed();
    const float wrapWidth = m_EnableWordWrapping ? Area().width : std::numeric_limits<float>::infinity();
    const float size = fontSize();
    const MeasureInputs inputs{.parse = m_ParseVersion,
                               .wrapWidth = BitsOf(wrapWidth),
                               .fontSize = BitsOf(size),
                               .lineSpacing = BitsOf(m_LineSpacing)};
    KeptMeasure& kept = m_KeptPreferredHeight;
    if (!kept.isKept || !(kept.inputs == inputs))
    {
        int lines = 0;
        MeasureLines(wrapWidth, lines);
        const float height = lines > 0 ? static_cast<float>(lines - 1) * (size + m_LineSpacing) + size : 0.0f;
        kept = {.isKept = true, .inputs = inputs, .value = height};
    }
    return kept.value;
}

// The mesh.

void MeshTextMeshInfo::ResizeMeshInfo(int characterCount)
{
    const auto count = static_cast<std::size_t>(std::max(characterCount, 0)) * 4;
    const std::size_t old = vertices.size();
    if (count <= old)
    {
        return;
    }
    vertices.resize(count);
    uvs0.resize(count);
    uvs2.resize(count);
    colors32.resize(count, Color32{255, 255, 255, 255});
    normals.resize(count, Vector3{0.0f, 0.0f, -1.0f});
    tangents.resize(count, Vector4{-1.0f, 0.0f, 0.0f, 1.0f});
}

void MeshTextMeshInfo::ResetNormals()
{
    std::fill(normals.begin(), normals.end(), Vector3{0.0f, 0.0f, -1.0f});
    std::fill(tangents.begin(), tangents.end(), Vector4{-1.0f, 0.0f, 0.0f, 1.0f});
}

namespace
{

/// Room for `extra` more vertices, grown to the next power of two of characters.
void GrowFor(MeshTextMeshInfo& mesh, int extra)
{
    const int needed = mesh.vertexCount + extra;
    if (needed <= static_cast<int>(mesh.vertices.size()))
    {
        return;
    }
    int characters = 1;
    while (characters * 4 < needed)
    {
        characters *= 2;
    }
    mesh.ResizeMeshInfo(characters);
}

} // namespace

namespace
{

/// The geometry of character `i` at its material's vertex count; with `white`, also white colours. Gives the mesh
/// and the number of vertices written.
[[gnu::always_inline]] inline std::pair<MeshTextMeshInfo*, int> WriteGeometry(MeshTextInfo& info, int i, int& index_X4,
                                                                              bool isVolumetric, bool white)
{
    if (i < 0 || i >= info.characterCount)
    {
        throw RangeError(fmt::format("Character {} is not among the {} of the text", i, info.characterCount));
    }
    MeshTextCharacterInfo& character = info.characterInfo[i];
    if (info.meshInfo.size() <= static_cast<std::size_t>(character.materialReferenceIndex))
    {
        info.meshInfo.resize(static_cast<std::size_t>(character.materialReferenceIndex) + 1);
    }
    MeshTextMeshInfo& mesh = info.meshInfo[character.materialReferenceIndex];
    const int count = isVolumetric ? 8 : 4;
    GrowFor(mesh, count);
    // In a local: written through the reference, it would be read again after every store to the buffers.
    const int first = mesh.vertexCount;
    index_X4 = first;
    character.vertexIndex = first;
    const Vector3 corners[4]{character.bottomLeft, character.topLeft, character.topRight, character.bottomRight};
    constexpr Vector2 uvs[4]{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    const float depth = (character.ascender - character.descender) * k_VolumeDepthShare;
    Vector3* const vertices = mesh.vertices.data() + first;
    Vector2* const uvs0 = mesh.uvs0.data() + first;
    Vector2* const uvs2 = mesh.uvs2.data() + first;
    for (int v = 0; v < 4; ++v)
    {
        vertices[v] = corners[v];
        uvs0[v] = uvs[v];
        // The second set carries the glyph's scale for the shader, and whether it is the back face.
        uvs2[v] = {1.0f, 0.0f};
    }
    if (isVolumetric)
    {
        for (int v = 0; v < 4; ++v)
        {
            vertices[4 + v] = {corners[v].x, corners[v].y, corners[v].z + depth};
            uvs0[4 + v] = uvs[v];
            uvs2[4 + v] = {1.0f, 1.0f};
        }
    }
    if (white)
    {
        // In counts fixed here, which become plain stores; a count known only when running would become a call.
        constexpr Color32 k_White{255, 255, 255, 255};
        Color32* const colors = mesh.colors32.data() + first;
        colors[0] = k_White;
        colors[1] = k_White;
        colors[2] = k_White;
        colors[3] = k_White;
        if (isVolumetric)
        {
            colors[4] = k_White;
            colors[5] = k_White;
            colors[6] = k_White;
            colors[7] = k_White;
        }
    }
    mesh.vertexCount = first + count;
    return {&mesh, count};
}

} // namespace

int MeshText::FillCharacterGeometry(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric)
{
    return WriteGeometry(info, i, index_X4, isVolumetric, true).second;
}

void MeshText::FillCharacterVertexBuffers(MeshTextInfo& info, int i, int& index_X4, const MeshText* text)
{
    FillCharacterVertexBuffers(info, i, index_X4, false, text);
}

void MeshText::FillCharacterVertexBuffers(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric,
                                          const MeshText* text)
{
    const auto [mesh, count] = WriteGeometry(info, i, index_X4, isVolumetric, false);
    const MeshTextCharacterInfo& character = info.characterInfo[i];
    std::array<Color32, 4> corners{character.color, character.color, character.color, character.color};
    if (text != nullptr && text->enableVertexGradient)
    {
        GradientColors(*text, character.color, corners);
    }
    Color32* const colors = mesh->colors32.data() + index_X4;
    for (int v = 0; v < count; ++v)
    {
        colors[v] = corners[static_cast<std::size_t>(v % 4)];
    }
}

void MeshText::GenerateMesh()
{
    MeshTextInfo& info = m_TextInfo;
    if (info.meshInfo.empty())
    {
        info.meshInfo.emplace_back();
    }
    for (MeshTextMeshInfo& mesh : info.meshInfo)
    {
        mesh.vertexCount = 0;
        if (m_NormalsDirty)
        {
            mesh.ResetNormals();
        }
    }
    m_NormalsDirty = false;
    // Held over the hooks, which may be bound to components that a fill destroys.
    const FillCharacterHook plain = fillCharacterVertexBuffers;
    const FillCharacterVolumetricHook volumetric = fillCharacterVertexBuffersVolumetric;
    for (int i = 0; i < info.characterCount; ++i)
    {
        if (!info.characterInfo[i].isVisible)
        {
            continue;
        }
        int index_X4 = 0;
        // A hook that leaves the character out leaves this as it is, and the canvas mesh without it.
        info.characterInfo[i].vertexIndex = -1;
        if (isVolumetricText && volumetric)
        {
            volumetric(info, i, index_X4, true);
        }
        else if (!isVolumetricText && plain)
        {
            plain(info, i, index_X4);
        }
        else
        {
            FillCharacterVertexBuffers(info, i, index_X4, isVolumetricText, this);
        }
    }
    // A mesh for each material, which a fill hook may have added, so that every one counted can be handed its vertices.
    MakeSubMeshes();
    m_HasMesh = true;
}

void MeshText::ForceMeshUpdate(bool ignoreActiveState, bool forceTextReparsing)
{
    if (!ignoreActiveState && !isActiveAndEnabled())
    {
        return;
    }
    if (forceTextReparsing)
    {
        m_NeedsParse = true;
    }
    EnsureParsed();
    Layout(m_TextInfo, WrapWidth(), Area());
    GenerateMesh();
    // The canvas takes the new vertices when it next asks.
    Graphic::SetVerticesDirty();
}

void MeshText::OnPopulateMesh(VertexHelper& mesh)
{
    EnsureParsed();
    Layout(m_TextInfo, WrapWidth(), Area());
    GenerateMesh();
    const MeshTextInfo& info = m_TextInfo;
    for (int i = 0; i < info.characterCount; ++i)
    {
        const MeshTextCharacterInfo& character = info.characterInfo[i];
        if (!character.isVisible)
        {
            continue;
        }
        // Only what a fill wrote: a fill hook may have skipped the character or named a material the text lacks.
        if (character.vertexIndex < 0 || character.materialReferenceIndex < 0 ||
            static_cast<std::size_t>(character.materialReferenceIndex) >= info.meshInfo.size())
        {
            continue;
        }
        const MeshTextMeshInfo& buffers = info.meshInfo[character.materialReferenceIndex];
        if (character.vertexIndex > buffers.vertexCount - 4)
        {
            continue;
        }
        const int first = mesh.currentVertCount();
        for (int v = 0; v < 4; ++v)
        {
            const int index = character.vertexIndex + v;
            mesh.AddVert(buffers.vertices[index], buffers.colors32[index], buffers.uvs0[index]);
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    }
}

Ref<Mesh> MeshText::subMesh(int index) const
{
    if (index < 0 || index >= subMeshCount())
    {
        throw RangeError(fmt::format("Sub-mesh {} is not among the {} of the text", index, subMeshCount()));
    }
    // The tables may have gained a material since the last fill.
    MakeSubMeshes();
    return m_SubMeshes[index];
}

void MeshText::MakeSubMeshes() const
{
    while (m_SubMeshes.size() < m_TextInfo.meshInfo.size())
    {
        m_SubMeshes.push_back(New<Mesh>());
    }
}

void MeshText::UpdateGeometry(int index)
{
    MeshTextInfo& info = m_TextInfo;
    if (index < 0 || static_cast<std::size_t>(index) >= info.meshInfo.size())
    {
        throw RangeError(fmt::format("Material {} is not among the {} of the text", index, info.meshInfo.size()));
    }
    MakeSubMeshes();
    const MeshTextMeshInfo& buffers = info.meshInfo[index];
    const auto count = static_cast<std::ptrdiff_t>(buffers.vertexCount);
    Mesh& target = *m_SubMeshes[index];
    // Through a buffer kept for the purpose, which the mesh trades for its own: once warm, nothing is allocated.
    m_VertexScratch.assign(buffers.vertices.begin(), buffers.vertices.begin() + count);
    target.SwapVertices(m_VertexScratch);
    target.uvs[0].assign(buffers.uvs0.begin(), buffers.uvs0.begin() + count);
    target.uvs[1].assign(buffers.uvs2.begin(), buffers.uvs2.begin() + count);
    target.normals.assign(buffers.normals.begin(), buffers.normals.begin() + count);
    target.colors.clear();
    for (std::ptrdiff_t v = 0; v < count; ++v)
    {
        target.colors.push_back(Color(buffers.colors32[v]));
    }
    target.triangles.clear();
    for (int quad = 0; quad + 3 < buffers.vertexCount; quad += 4)
    {
        for (const int corner : {0, 1, 2, 2, 3, 0})
        {
            target.triangles.push_back(quad + corner);
        }
    }
}

// Links.

int MeshText::FindLinkAtLocalPoint(Vector2 localPoint) const
{
    const MeshTextInfo& info = m_TextInfo;
    for (int link = 0; link < info.linkCount; ++link)
    {
        const MeshTextLinkInfo& entry = info.linkInfo[link];
        const int end = std::min(entry.linkTextfirstCharacterIndex + entry.linkTextLength, info.characterCount);
        for (int i = std::max(entry.linkTextfirstCharacterIndex, 0); i < end; ++i)
        {
            const MeshTextCharacterInfo& character = info.characterInfo[i];
            if (localPoint.x >= character.bottomLeft.x && localPoint.x <= character.topRight.x &&
                localPoint.y >= character.bottomLeft.y && localPoint.y <= character.topRight.y)
            {
                return link;
            }
        }
    }
    return -1;
}

int MeshText::FindIntersectingLink(Vector2 screenPoint, const Ref<Camera>& camera) const
{
    const Ref<RectTransform> area = const_cast<MeshText*>(this)->rectTransform();
    Vector3 world{screenPoint.x, screenPoint.y, area->position().z};
    if (camera)
    {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        const Plane plane(area->forward(), area->position());
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter))
        {
            return -1;
        }
        world = ray.GetPoint(enter);
    }
    const Vector3 local = area->InverseTransformPoint(world);
    return FindLinkAtLocalPoint({local.x, local.y});
}

// The canvas's older texts measure their preferred sizes as text-mesh texts do.
namespace
{
const bool s_IsLegacyTextMeasured = (Text::SetPreferredSizeMeasurer(&MeshText::MeasurePreferredSize), true);
} // namespace

} // namespace Engine
