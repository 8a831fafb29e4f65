#include "GUI/Runtime/Text/TextMeshGradient.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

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

void TextMeshGradient::WriteColors(MeshTextInfo& info, int i, int index_X4)
{
    const bool newFill = i <= m_LastFilled;
    m_LastFilled = i;
    const MeshTextCharacterInfo& character = info.characterInfo[i];
    MeshTextMeshInfo& mesh = info.meshInfo[character.materialReferenceIndex];
    if (perQuad)
    {
        if (newFill)
        {
            const Color h0 = horizontalGradient.Evaluate(0);
            const Color h1 = horizontalGradient.Evaluate(1);
            const Color v0 = verticalGradient.Evaluate(0);
            const Color v1 = verticalGradient.Evaluate(1);
            m_QuadColors = {h0 * v0, h0 * v1, h1 * v1, h1 * v0};
        }
        for (int corner = 0; corner < 4; ++corner)
        {
            mesh.colors32[index_X4 + corner] = Color32(m_QuadColors[static_cast<std::size_t>(corner)]);
        }
        return;
    }
    if (newFill)
    {
        m_HorizontalSamples = {};
        m_VerticalSamples = {};
    }
    if (!m_IsCaculateVertexDistance)
    {
        const TextExtents extents = TextExtents::Measure(info);
        m_XLeft = extents.left;
        m_XRight = extents.right;
        m_YBottom = extents.bottom;
        m_YTop = extents.top;
        m_IsCaculateVertexDistance = true;
        m_HorizontalSamples = {};
        m_VerticalSamples = {};
    }
    // Corners run bottom-left, top-left, top-right, bottom-right: two places across and two up.
    const TextExtents extents{.top = m_YTop, .bottom = m_YBottom, .left = m_XLeft, .right = m_XRight};
    const Vector3 bottomLeft = mesh.vertices[index_X4];
    const Vector3 topRight = mesh.vertices[index_X4 + 2];
    const Color left = SampleAt(horizontalGradient, extents.AcrossX(bottomLeft.x), m_HorizontalSamples);
    const Color right = SampleAt(horizontalGradient, extents.AcrossX(topRight.x), m_HorizontalSamples);
    const Color bottom = SampleAt(verticalGradient, extents.AcrossY(bottomLeft.y), m_VerticalSamples);
    const Color top = SampleAt(verticalGradient, extents.AcrossY(topRight.y), m_VerticalSamples);
    mesh.colors32[index_X4] = Color32(left * bottom);
    mesh.colors32[index_X4 + 1] = Color32(left * top);
    mesh.colors32[index_X4 + 2] = Color32(right * top);
    mesh.colors32[index_X4 + 3] = Color32(right * bottom);
}

} // namespace Palomir
