#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Canvas/Graphic.h"
#include "TextMesh/MeshTextInfo.h"
#include "TextMesh/TextMeshTextureGradient.h"
#include "TextMesh/VertexGradient.h"

#include <string>

namespace Engine
{

class Camera;
class Mesh;
class MeshTextStyleSheet;
struct MeshTextStyle;

/// A text on a canvas, drawn as a mesh of glyphs, laid out with fixed metrics so that every result can be worked out
/// by hand: a character advances `fontSize` / 2 per column of its display width (so a Latin letter half the size, a
/// Chinese character the whole size), its glyph box is `fontSize` high, and a line is `fontSize` + `lineSpacing` high.
/// Lines wrap in the rectangle after white space, before and after wide characters, or, for a word wider than the
/// line, inside it. The no-break spaces (U+00A0, U+2007, U+202F) and the word joiner (U+2060) hold the characters on
/// both sides on one line, though a line may still end at an ordinary space before them; the spaces still take their
/// width, as white space.
///
/// With rich text on it reads the tags "<link=id>", "<space=n>", "<voffset=n>", "<br>", "<style=name>", "<color=c>"
/// and their closing forms (lengths as layout units, or with "em" as font sizes); any other tag is shown as text.
///
/// The layout and the tables are made again by `ForceMeshUpdate`, and when the canvas asks for the mesh after a
/// change; reading the tables in between gives the last layout. What it looks like on a screen stays state.
class MeshText : public Graphic
{
    PMR_DESCRIBED;

public:
    /// The text's ordinary fill of character `i`'s vertices in its material's buffers, which a fill hook replaces.
    using FillCharacterHook = Action<MeshTextInfo&, int, int&>;
    using FillCharacterVolumetricHook = Action<MeshTextInfo&, int, int&, bool>;

    const std::string& text() const { return m_Text; }
    /// Marks the layout and the vertices, when it differs.
    void setText(std::string text);

    /// In units of layout: its own, or else the default of the `MeshTextSettings` in use.
    float fontSize() const;
    void setFontSize(float size);
    /// Added to the font size between lines, in units of layout.
    float lineSpacing() const { return m_LineSpacing; }
    void setLineSpacing(float spacing);
    TextAlignment alignment() const { return m_Alignment; }
    void setAlignment(TextAlignment alignment);
    bool enableWordWrapping() const { return m_EnableWordWrapping; }
    void setEnableWordWrapping(bool wrap);
    /// Off, the markup is shown as it stands.
    bool richText() const { return m_RichText; }
    void setRichText(bool on);

    /// Its own style sheet, else that of the settings in use.
    Ref<MeshTextStyleSheet> styleSheet() const;
    void setStyleSheet(Ref<MeshTextStyleSheet> sheet);
    /// The style wrapped around the whole text; empty for none.
    const std::string& textStyle() const { return m_TextStyle; }
    /// Takes the style of that name from the style sheet; nothing when the text has it already, or the sheet lacks it.
    void SetTextStyle(std::string_view name);

    /// The material its glyphs are drawn with, which sprite materials swap; empty for the font's own. Setting it
    /// also makes it the graphic's material.
    Ref<Material> fontSharedMaterial() const { return m_FontSharedMaterial; }
    void setFontSharedMaterial(Ref<Material> material);

    // Colours kept as state; nothing is drawn.
    Color32 outlineColor{0, 0, 0, 255};
    Color32 underlayColor{0, 0, 0, 128};
    /// Whether `colorGradient` colours the glyphs' corners, as `colorMode` says.
    bool enableVertexGradient = false;
    VertexGradient colorGradient;
    ColorMode colorMode = ColorMode::FourCornersGradient;

    /// The gradient-texture request, which every mesh text shares: handlers are asked in the order they were added,
    /// and the first answer wins.
    static GradientTextureRequestEvent& OnGradientTextureRequest();
    // The same as `OnGradientTextureRequest() += handler`, `-= handler` and `(key)`.
    static void AddGradientTextureRequest(GradientTextureRequest handler);
    static void RemoveGradientTextureRequest(const GradientTextureRequest& handler);
    /// None when no handler knows the key.
    static std::optional<TextMeshTextureGradient> RequestGradientTexture(std::string_view key);

    // Layout.
    /// The tables of the last layout.
    const MeshTextInfo& textInfo() const { return m_TextInfo; }
    MeshTextInfo& textInfo() { return m_TextInfo; }
    /// Lays the text out again and fills its vertex buffers; while inactive only with `ignoreActiveState`.
    /// `forceTextReparsing` reads the markup again even when nothing has changed.
    void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
    /// The widest line of the text laid out without wrapping.
    float preferredWidth();
    /// The height of the text laid out in its rectangle's width.
    ///
    /// Both are kept with what they were worked out from (the parse, the wrapping width, the font size and the line
    /// spacing, as bits) and given again while none of it has changed, so that a layout that asks every pass costs a
    /// look at its inputs. They need only the line breaks, so they write no tables.
    float preferredHeight();
    /// The preferred width and height of markup set with the default style sheet and no line spacing, without a
    /// text component: the widest line unwrapped, and the height wrapped at `wrapWidth`. Other texts of the canvas
    /// measure themselves with it.
    static Vector2 MeasurePreferredSize(std::string_view markup, float fontSize, float wrapWidth);
    /// Works out the padding that the material needs around glyphs again (kept as state; the fixed font needs none).
    void UpdateMeshPadding();
    float meshPadding() const { return m_MeshPadding; }

    /// Whether a mesh has been made yet.
    bool hasMesh() const { return m_HasMesh; }
    /// The meshes of the text, one for each material of `meshInfo` (index 0 the font's) once a mesh has been made;
    /// `UpdateGeometry` hands each its vertices.
    int subMeshCount() const { return m_HasMesh ? static_cast<int>(m_TextInfo.meshInfo.size()) : 0; }
    Ref<Mesh> subMesh(int index) const;
    /// Hands material `index`'s vertex buffers to its mesh. Raises `RangeError` for an index outside `meshInfo`.
    void UpdateGeometry(int index);

    /// Marks the mesh for rebuilding and tells the dirty-vertices callbacks.
    void SetVerticesDirty();
    /// Marks the layout for making again and tells the dirty-layout callbacks.
    void SetLayoutDirty();
    /// Has the plain normals and tangents written again in the next fill.
    void SetMeshNormalDirty() { m_NormalsDirty = true; }
    void RegisterDirtyVerticesCallback(Action<> callback) { m_DirtyVertices += std::move(callback); }
    void UnregisterDirtyVerticesCallback(const Action<>& callback) { m_DirtyVertices -= callback; }
    void RegisterDirtyLayoutCallback(Action<> callback) { m_DirtyLayout += std::move(callback); }
    void UnregisterDirtyLayoutCallback(const Action<>& callback) { m_DirtyLayout -= callback; }

    /// When set, called in place of the ordinary fill for each visible character.
    FillCharacterHook fillCharacterVertexBuffers;
    /// When set, called in place of the ordinary fill for each visible character of a volumetric text, with whether
    /// the glyph has a back face (eight vertices, the back `fontSize` / 10 behind the front).
    FillCharacterVolumetricHook fillCharacterVertexBuffersVolumetric;
    /// Whether its glyphs are drawn with a back face.
    bool isVolumetricText = false;

    /// The ordinary fill of character `i`: grows the buffers as needed, writes its four corners, both texture
    /// coordinates and its colours at the material's vertex count, which advances by 4. `index_X4` becomes its first
    /// vertex.
    static void FillCharacterVertexBuffers(MeshTextInfo& info, int i, int& index_X4, const MeshText* text = nullptr);
    /// The volumetric fill: with `isVolumetric` eight vertices, the first four the front, else as the plain fill.
    static void FillCharacterVertexBuffers(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric,
                                           const MeshText* text = nullptr);
    /// The geometry part of the plain or volumetric fill without colours, which are left white for the caller to
    /// write; gives the number of vertices written.
    static int FillCharacterGeometry(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric = false);

    /// The index of the link under a screen point, seen through `camera` (none for a canvas without one), or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Ref<Camera>& camera) const;
    /// The same for a point in the text's local space.
    int FindLinkAtLocalPoint(Vector2 localPoint) const;

    /// A hash of the text's UTF-16 units: h = (h × 33) xor unit, from 0, wrapping.
    static int GetSimpleHashCode(std::string_view text);

protected:
    void OnEnable() override;
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    struct Item;
    void Parse();
    void ParseMarkup(std::string_view markup, int sourceBase, int depth);
    bool ParseTag(std::string_view tag, int sourceIndex, int depth);
    void AddCharacter(char32_t character, int sourceIndex);
    /// Room for that many more items after the parse's, counted in; their contents are left to the caller.
    Item* AppendItems(std::size_t count);
    /// Adds the characters from `position` up to the next tag or character beyond ASCII; gives where it stopped.
    std::size_t AddPlainRun(std::string_view markup, std::size_t position, int sourceIndex);
    void CloseLink();
    /// Lays the parsed items out in `info` for lines at most `wrapWidth` wide; returns the widest line.
    float Layout(MeshTextInfo& info, float wrapWidth, Rect area) const;
    /// The layout from the top left, placing each line as it is broken off.
    float PlaceWhileBreaking(MeshTextInfo& info, float wrapWidth, Rect area) const;
    /// Any other layout: the lines first, then, with the height and the widths known, their characters.
    float BreakThenPlace(MeshTextInfo& info, float wrapWidth, Rect area) const;
    /// The links of the parse into the tables, with room for the font's material.
    void CopyLinks(MeshTextInfo& info) const;
    Rect Area() const;
    void GenerateMesh();
    void MakeSubMeshes() const;
    /// Parses again when a setter or the description marked the markup, or when what the parse read of the settings
    /// and the style sheet no longer holds.
    void EnsureParsed();
    bool IsParseCurrent() const;
    /// The style of that name in `sheet` (none without a sheet), noted with what it held for `IsParseCurrent`.
    const MeshTextStyle* LookUpStyle(const MeshTextStyleSheet* sheet, std::string_view name);
    /// Breaks the parsed items into lines at most `wrapWidth` wide, as a layout does, without placing them; gives
    /// the widest line and the number of lines.
    float MeasureLines(float wrapWidth, int& lineCount) const;
    float WrapWidth() const;

    std::string m_Text;
    float m_FontSize = 0.0f; ///< 0 or less for the default.
    float m_LineSpacing = 0.0f;
    TextAlignment m_Alignment = TextAlignment::TopLeft;
    bool m_EnableWordWrapping = true;
    bool m_RichText = true;
    std::string m_TextStyle;
    Ref<MeshTextStyleSheet> m_StyleSheet;
    Ref<Material> m_FontSharedMaterial;

    // Run-time state.
    struct Item
    {
        char32_t character = 0;
        int sourceIndex = 0;
        float advance = 0.0f;
        float voffset = 0.0f;
        Color32 color{255, 255, 255, 255};
        /// The item's kind, in one byte that a plain character's parse writes with one store.
        std::uint8_t flags = 0;

        static constexpr std::uint8_t k_Gap = 1;      ///< A gap of `advance` that is no character.
        static constexpr std::uint8_t k_White = 2;    ///< White space, never a gap.
        static constexpr std::uint8_t k_OwnColor = 4; ///< Else it takes the graphic's colour when laid out.
        /// A line may end after it: white space that is not glue, a wide character not followed by glue, or the item
        /// before a wide character not preceded by glue.
        static constexpr std::uint8_t k_BreakAfter = 8;
        static constexpr std::uint8_t k_Glue = 16; ///< A no-break space or the word joiner.

        bool gap() const { return (flags & k_Gap) != 0; }
        bool white() const { return (flags & k_White) != 0; }
        bool ownColor() const { return (flags & k_OwnColor) != 0; }
        bool breakAfter() const { return (flags & k_BreakAfter) != 0; }
        bool glue() const { return (flags & k_Glue) != 0; }
    };
    struct LineRange
    {
        int first = 0;
        int last = -1;
        float width = 0.0f; ///< Trailing white space left out.
    };
    /// Room for the items of a parse, kept from one to the next; the first `m_ItemCount` are the last parse's.
    std::vector<Item> m_Items;
    std::size_t m_ItemCount = 0;
    std::vector<Color32> m_ColorStack;
    std::vector<MeshTextLinkInfo> m_ParsedLinks;
    struct OpenStyle
    {
        const MeshTextStyle* style = nullptr; ///< Null for a name the sheet lacks.
        int depth = 0;                        ///< Of the markup that opened it: a closing tag closes its own.
    };
    std::vector<OpenStyle> m_OpenStyles; ///< Innermost last.
    int m_ParsedLinkCount = 0;
    int m_OpenLink = -1;
    int m_ParsedCharacters = 0;
    float m_VOffset = 0.0f;
    float m_ParseColumn = 0.0f; ///< The advance of one column, for the parse under way.
    bool m_NeedsParse = true;
    bool m_NormalsDirty = true;
    bool m_HasMesh = false;
    float m_MeshPadding = 0.0f;
    /// Counts the parses, so that a measure knows which one it was worked out from.
    std::uint64_t m_ParseVersion = 0;
    /// The font size in use when the items were parsed, as bits: the settings' default may change unseen.
    std::uint32_t m_ParsedFontSize = 0;
    /// A style the parse looked up by name, and what the sheet in use gave for it.
    struct StyleLookup
    {
        std::string name;
        bool isFound = false;
        std::string openingDefinition;
        std::string closingDefinition;
    };
    /// The first `m_StyleLookupCount` are the last parse's, a name again only after others; the room is kept from one
    /// parse to the next.
    std::vector<StyleLookup> m_StyleLookups;
    std::size_t m_StyleLookupCount = 0;
    /// What a preferred size was worked out from, as bits.
    struct MeasureInputs
    {
        std::uint64_t parse = 0;
        std::uint32_t wrapWidth = 0;
        std::uint32_t fontSize = 0;
        std::uint32_t lineSpacing = 0;

        bool operator==(const MeasureInputs&) const = default;
    };
    struct KeptMeasure
    {
        bool isKept = false;
        MeasureInputs inputs;
        float value = 0.0f;
    };
    KeptMeasure m_KeptPreferredWidth;
    KeptMeasure m_KeptPreferredHeight;
    MeshTextInfo m_TextInfo;
    mutable std::vector<LineRange> m_LineRanges;
    /// One for each material of the tables; made as they are counted.
    mutable std::vector<Ref<Mesh>> m_SubMeshes;
    std::vector<Vector3> m_VertexScratch; ///< What a sub-mesh last gave up for new vertices.
    Event<> m_DirtyVertices;
    Event<> m_DirtyLayout;
};

} // namespace Engine
