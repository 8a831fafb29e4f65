#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Maths/Vector4.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

/// Where a mesh text places its lines in its rectangle: a horizontal flag (left 1, centre 2, right 4, justified 8,
/// flush 16, geometric centre 32) plus a vertical one (top 256, middle 512, bottom 1024, baseline 2048, midline 4096,
/// capline 8192). Justified and flush lines are laid out as left ones, geometric centre as centre; baseline, midline
/// and capline as middle.
enum class TextAlignment : std::int32_t
{
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    Left = 513,
    Center = 514,
    Right = 516,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
};

/// One character of a laid-out text, in the text's local space. Corners run bottom-left, top-left, top-right,
/// bottom-right; `origin` and `xAdvance` are the pen's x before and after it.
struct MeshTextCharacterInfo
{
    char32_t character = 0;
    int index = 0; ///< Byte offset in the text of what made it (for a character of a style, the style's tag).
    Vector3 bottomLeft;
    Vector3 topLeft;
    Vector3 topRight;
    Vector3 bottomRight;
    float origin = 0.0f;
    float xAdvance = 0.0f;
    float ascender = 0.0f;
    float descender = 0.0f;
    float baseLine = 0.0f;
    int lineNumber = 0;
    bool isVisible = false; ///< Whether it has a glyph, and so four vertices.
    Color32 color{255, 255, 255, 255};
    int materialReferenceIndex = 0; ///< Its material's entry in `meshInfo`.
    int vertexIndex = 0;            ///< Its first vertex there, once filled; -1 when a fill hook left it out.
};

/// One line of a laid-out text.
struct MeshTextLineInfo
{
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1; ///< -1 for a line without characters.
    int characterCount = 0;
    int visibleCharacterCount = 0;
    float width = 0.0f; ///< From the line's start to its last pen position, trailing white space left out.
    float ascender = 0.0f;
    float descender = 0.0f;
    float baseline = 0.0f;
    float lineHeight = 0.0f;
};

/// One link of a laid-out text: its id and the characters between its tags.
struct MeshTextLinkInfo
{
    std::string linkId;
    std::string linkText;
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;
};

/// The vertex buffers of one material of a text. They only grow: once warm a text of the same size allocates nothing.
struct MeshTextMeshInfo
{
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs0;
    std::vector<Vector2> uvs2;
    std::vector<Color32> colors32;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    int vertexCount = 0; ///< The vertices written in the last fill.

    /// Room for that many characters of four vertices. New vertices get the plain normal (0, 0, -1) and tangent
    /// (-1, 0, 0, 1).
    void ResizeMeshInfo(int characterCount);
    /// Writes the plain normal and tangent to every vertex.
    void ResetNormals();
};

/// Everything a mesh text knows of its laid-out text. The tables hold exactly the counted entries.
struct MeshTextInfo
{
    int characterCount = 0;
    int lineCount = 0;
    int linkCount = 0;
    std::vector<MeshTextCharacterInfo> characterInfo;
    std::vector<MeshTextLineInfo> lineInfo;
    std::vector<MeshTextLinkInfo> linkInfo;
    /// One entry per material; entry 0 is the font's.
    std::vector<MeshTextMeshInfo> meshInfo;
};

} // namespace Engine
