#pragma once

#include "Engine/Maths/Gradient.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <array>
#include <cstdint>
#include <limits>

namespace Palomir
{

/// The box around every entry of a text's character table, which the text gradients stretch over. It starts inside
/// out, so that the first character sets it.
struct TextExtents
{
    float top = -std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float left = std::numeric_limits<float>::max();
    float right = -std::numeric_limits<float>::max();

    static TextExtents Measure(const MeshTextInfo& info);
    /// Where x lies across the box, from 0 at its left; 0 for a box of no width.
    float AcrossX(float x) const;
    /// Where y lies up the box, from 0 at its bottom; 0 for a box of no height.
    float AcrossY(float y) const;
};

/// Colours a mesh text's characters from a horizontal and a vertical gradient, each character on its own or across
/// the whole text. It fills the text's vertices through the text's fill hooks, which it sets when it is made and
/// gives up when it is destroyed.
class TextMeshGradient : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Makes the text fill its characters through this component.
    void RegisterVertexBuffersAction();
    /// Gives the text its ordinary fill back.
    void UnRegisterVertexBuffersAction();

    Ref<MeshText> textMesh;
    /// Each character takes both gradients whole; else each corner takes them where it lies across the text.
    bool perQuad = true;
    Gradient horizontalGradient;
    Gradient verticalGradient;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillCharacter(MeshTextInfo& info, int i, int& index_X4);
    void FillCharacterVolumetric(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric);
    void WriteColors(MeshTextInfo& info, int i, int index_X4);
    /// A sample of a gradient at one place, kept for the neighbouring corners that share the place.
    struct Sample
    {
        float at = 0.0f;
        Color color;
        bool valid = false;
    };
    static Color SampleAt(const Gradient& gradient, float t, std::array<Sample, 2>& cache);
    /// The horizontal gradient at the edges that the fill has met, by their x: the lines of a text mostly share their
    /// characters' edges. The extents stay through a fill.
    struct HorizontalSample
    {
        float x = 0.0f;
        Color color;
        std::uint32_t generation = 0; ///< Kept in the fill of that number only.
    };
    static constexpr int k_HorizontalSampleBits = 8;
    /// The horizontal gradient at `x`, kept by `x`.
    Color SampleAcross(float x);
    [[gnu::noinline]] void TakeSampleAcross(HorizontalSample& sample, float x);
    /// The box that the fill stretches the gradients over, as measured.
    TextExtents extents() const;
    // Out of line: each runs once a fill, a line or a place, and the fill of each character stays lean without them.
    [[gnu::noinline]] void TakeQuadColors();
    [[gnu::noinline]] void MeasureExtents(const MeshTextInfo& info);
    /// Takes the vertical samples of a line of these bottom and top.
    [[gnu::noinline]] void TakeLine(float bottomY, float topY);
    void ForgetHorizontalSamples();

    bool m_IsCaculateVertexDistance = false;
    float m_YTop = -std::numeric_limits<float>::max();
    float m_YBottom = std::numeric_limits<float>::max();
    float m_XLeft = std::numeric_limits<float>::max();
    float m_XRight = -std::numeric_limits<float>::max();
    bool m_flagRegister = false; ///< Whether the text's hooks are this component's.
    // Run-time state: samples kept within one fill, which starts again at a material's first vertex and whenever a
    // character index does not grow.
    int m_LastFilled = std::numeric_limits<int>::max();
    std::array<HorizontalSample, 1 << k_HorizontalSampleBits> m_HorizontalSamples;
    std::uint32_t m_HorizontalGeneration = 1; ///< Counts the fills and measures: a new one forgets every sample.
    std::array<Sample, 2> m_VerticalSamples;
    std::array<Color32, 4> m_QuadColors; ///< H0 × V0, H0 × V1, H1 × V1, H1 × V0.
    /// The last character's line (its bottom and top, and the vertical samples there) and its right edge (where it
    /// lies across and the colours of its two corners).
    struct Edge
    {
        float bottomY = 0.0f;
        float topY = 0.0f;
        Color bottomSample;
        Color topSample;
        float x = 0.0f;
        Color32 bottomColor;
        Color32 topColor;
        bool valid = false;
    };
    Edge m_LastEdge;
};

} // namespace Palomir
