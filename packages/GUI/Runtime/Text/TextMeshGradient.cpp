#include "GUI/Runtime/Text/TextMeshGradient.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Palomir
{

namespace
{

using Lanes = float __attribute__((vector_size(16)));
using WholeLanes = std::int32_t __attribute__((vector_size(16)));
using ByteLanes = std::uint8_t __attribute__((vector_size(4)));
static_assert(sizeof(Color) == sizeof(Lanes) && sizeof(Color32) == sizeof(ByteLanes));

Lanes LanesOf(const Color& color)
{
    Lanes lanes;
    std::memcpy(&lanes, &color, sizeof lanes);
    return lanes;
}

/// A colour as bytes, exactly as the colour's own conversion makes them (clamped, scaled by 255, rounded half to
/// even, a NaN as 0), all four channels at once: it runs twice for each character of a text.
Color32 ToBytes(Lanes channels)
{
#if defined(__SSE2__)
    // The same bytes in fewer dependent steps: the minimum keeps a NaN (its second operand), the conversion rounds
    // half to even (the rounding every float operation here relies on), and the saturating packs take a NaN (which
    // converts to the least integer) and whatever lies below 0 to 0.
    const __m128 clamped = _mm_min_ps(_mm_set1_ps(1.0f), channels);
    const __m128i whole = _mm_cvtps_epi32(_mm_mul_ps(clamped, _mm_set1_ps(255.0f)));
    const __m128i halves = _mm_packs_epi32(whole, whole);
    const std::uint32_t bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(halves, halves)));
#else
    constexpr Lanes k_Zero{0.0f, 0.0f, 0.0f, 0.0f};
    constexpr Lanes k_One{1.0f, 1.0f, 1.0f, 1.0f};
    // Between a NaN and a number these take the number, so a NaN channel becomes 0.
    const Lanes clamped = __builtin_elementwise_min(__builtin_elementwise_max(channels, k_Zero), k_One);
    const Lanes scaled = clamped * 255.0f;
    // Adding 2^23 and taking it away again rounds a value of 0 to 255 to a whole number, halves to even.
    constexpr float k_Shift = 8388608.0f;
    const Lanes rounded = (scaled + k_Shift) - k_Shift;
    const ByteLanes bytes = __builtin_convertvector(__builtin_convertvector(rounded, WholeLanes), ByteLanes);
#endif
    Color32 result;
    std::memcpy(&result, &bytes, sizeof result);
    return result;
}

/// The bytes of the component-wise product of two colours.
Color32 ProductBytes(const Color& left, const Color& right)
{
    return ToBytes(LanesOf(left) * LanesOf(right));
}

} // namespace

PMR_REFLECT(TextMeshGradient, Behaviour)
{
    PMR_FIELD(textMesh);
    PMR_FIELD(perQuad);
    PMR_FIELD(horizontalGradient);
    PMR_FIELD(verticalGradient);
}

TextExtents TextExtents::Measure(const MeshTextInfo& info)
{
    TextExtents extents;
    for (int i = 0; i < info.characterCount; ++i)
    {
        const MeshTextCharacterInfo& character = info.characterInfo[i];
        extents.left = std::min(extents.left, character.bottomLeft.x);
        extents.right = std::max(extents.right, character.topRight.x);
        extents.bottom = std::min(extents.bottom, character.bottomLeft.y);
        extents.top = std::max(extents.top, character.topRight.y);
    }
    return extents;
}

float TextExtents::AcrossX(float x) const
{
    const float width = right - left;
    return width > 0 ? (x - left) / width : 0.0f;
}

float TextExtents::AcrossY(float y) const
{
    const float height = top - bottom;
    return height > 0 ? (y - bottom) / height : 0.0f;
}

void TextMeshGradient::Awake()
{
    if (!textMesh)
    {
        textMesh = GetComponent<MeshText>();
    }
    RegisterVertexBuffersAction();
}

void TextMeshGradient::OnEnable()
{
    m_IsCaculateVertexDistance = false;
}

void TextMeshGradient::OnDestroy()
{
    // A hook bound to a destroyed component would be skipped, and the text would lose its characters.
    if (m_flagRegister)
    {
        UnRegisterVertexBuffersAction();
    }
}

void TextMeshGradient::RegisterVertexBuffersAction()
{
    if (!textMesh)
    {
        return;
    }
    textMesh->fillCharacterVertexBuffers = Bind(this, &TextMeshGradient::FillCharacter);
    textMesh->fillCharacterVertexBuffersVolumetric = Bind(this, &TextMeshGradient::FillCharacterVolumetric);
    m_flagRegister = true;
}

void TextMeshGradient::UnRegisterVertexBuffersAction()
{
    m_flagRegister = false;
    if (!textMesh)
    {
        return;
    }
    textMesh->fillCharacterVertexBuffers = nullptr;
    textMesh->fillCharacterVertexBuffersVolumetric = nullptr;
}

void TextMeshGradient::FillCharacter(MeshTextInfo& info, int i, int& index_X4)
{
    MeshText::FillCharacterGeometry(info, i, index_X4);
    WriteColors(info, i, index_X4);
}

void TextMeshGradient::FillCharacterVolumetric(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric)
{
    MeshText::FillCharacterGeometry(info, i, index_X4, isVolumetric);
    WriteColors(info, i, index_X4);
}

Color TextMeshGradient::SampleAt(const Gradient& gradient, float t, std::array<Sample, 2>& cache)
{
    for (const Sample& sample : cache)
    {
        if (sample.valid && sample.at == t)
        {
            return sample.color;
        }
    }
    cache[1] = cache[0];
    cache[0] = {t, gradient.Evaluate(t), true};
    return cache[0].color;
}

// In line in both fills: it runs once for every character of a text. What runs once a fill, a line or a place is out
// of line, so that this keeps its values in registers.
[[gnu::always_inline]] inline void TextMeshGradient::WriteColors(MeshTextInfo& info, int i, int index_X4)
{
    // A fill starts again at a material's first vertex: a text whose characters changed may start it at a later index
    // than the last fill ended on. An index that does not grow starts one too, for a caller that fills a table of its
    // own and keeps its vertices.
    const bool newFill = index_X4 == 0 || i <= m_LastFilled;
    m_LastFilled = i;
    const MeshTextCharacterInfo& character = info.characterInfo[i];
    MeshTextMeshInfo& mesh = info.meshInfo[character.materialReferenceIndex];
    if (perQuad)
    {
        if (newFill)
        {
            TakeQuadColors();
        }
        std::copy(m_QuadColors.begin(), m_QuadColors.end(), mesh.colors32.begin() + index_X4);
        return;
    }
    if (newFill)
    {
        ForgetHorizontalSamples();
        m_VerticalSamples = {};
        m_LastEdge.valid = false;
    }
    if (!m_IsCaculateVertexDistance)
    {
        MeasureExtents(info);
    }
    // Corners run bottom-left, top-left, top-right, bottom-right: two places across and two up. Along a line the
    // places up stay, and a character's left edge is mostly where the one before it ended: those are kept.
    // The corners the geometry has just copied into the vertices.
    const Vector3 bottomLeft = character.bottomLeft;
    const Vector3 topRight = character.topRight;
    Color32* const colors = mesh.colors32.data() + index_X4;
    const bool sameLine = m_LastEdge.valid && m_LastEdge.bottomY == bottomLeft.y && m_LastEdge.topY == topRight.y;
    if (!sameLine)
    {
        TakeLine(bottomLeft.y, topRight.y);
    }
    const Color bottom = m_LastEdge.bottomSample;
    const Color top = m_LastEdge.topSample;
    if (sameLine && m_LastEdge.x == bottomLeft.x)
    {
        colors[0] = m_LastEdge.bottomColor;
        colors[1] = m_LastEdge.topColor;
    }
    else
    {
        const Color left = SampleAcross(bottomLeft.x);
        colors[0] = ProductBytes(left, bottom);
        colors[1] = ProductBytes(left, top);
    }
    const Color right = SampleAcross(topRight.x);
    const Color32 rightTop = ProductBytes(right, top);
    const Color32 rightBottom = ProductBytes(right, bottom);
    colors[2] = rightTop;
    colors[3] = rightBottom;
    m_LastEdge.x = topRight.x;
    m_LastEdge.bottomColor = rightBottom;
    m_LastEdge.topColor = rightTop;
    m_LastEdge.valid = true;
}

void TextMeshGradient::TakeQuadColors()
{
    const Color h0 = horizontalGradient.Evaluate(0);
    const Color h1 = horizontalGradient.Evaluate(1);
    const Color v0 = verticalGradient.Evaluate(0);
    const Color v1 = verticalGradient.Evaluate(1);
    m_QuadColors = {ProductBytes(h0, v0), ProductBytes(h0, v1), ProductBytes(h1, v1), ProductBytes(h1, v0)};
}

void TextMeshGradient::MeasureExtents(const MeshTextInfo& info)
{
    const TextExtents extents = TextExtents::Measure(info);
    m_XLeft = extents.left;
    m_XRight = extents.right;
    m_YBottom = extents.bottom;
    m_YTop = extents.top;
    m_IsCaculateVertexDistance = true;
    ForgetHorizontalSamples();
    m_VerticalSamples = {};
    m_LastEdge.valid = false;
}

void TextMeshGradient::TakeLine(float bottomY, float topY)
{
    m_LastEdge.bottomY = bottomY;
    m_LastEdge.topY = topY;
    m_LastEdge.bottomSample = SampleAt(verticalGradient, extents().AcrossY(bottomY), m_VerticalSamples);
    m_LastEdge.topSample = SampleAt(verticalGradient, extents().AcrossY(topY), m_VerticalSamples);
}

TextExtents TextMeshGradient::extents() const
{
    return {.top = m_YTop, .bottom = m_YBottom, .left = m_XLeft, .right = m_XRight};
}

void TextMeshGradient::ForgetHorizontalSamples()
{
    if (++m_HorizontalGeneration == 0)
    {
        // Wrapped round: samples of an old fill could pass for new ones.
        m_HorizontalSamples = {};
        m_HorizontalGeneration = 1;
    }
}

[[gnu::always_inline]] inline Color TextMeshGradient::SampleAcross(float x)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    HorizontalSample& sample = m_HorizontalSamples[(bits * 0x9E3779B1u) >> (32 - k_HorizontalSampleBits)];
    if (sample.generation != m_HorizontalGeneration || sample.x != x) [[unlikely]]
    {
        TakeSampleAcross(sample, x);
    }
    return sample.color;
}

void TextMeshGradient::TakeSampleAcross(HorizontalSample& sample, float x)
{
    sample.x = x;
    sample.color = horizontalGradient.Evaluate(extents().AcrossX(x));
    sample.generation = m_HorizontalGeneration;
}

} // namespace Palomir
