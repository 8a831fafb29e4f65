/*
 * Gives each corner of a text's characters a place along a gradient and the row to sample, packed
 * into normals and tangents. Settings looked up by key supply the row, the style and the texture.
 * Hooks on the text run the ordinary character fill first and then add the coordinates, while the
 * text's dirty callbacks have the extents measured again. Installing and removing the hooks go in
 * pairs, tracked by one flag.
 */
#include "GUI/Runtime/Text/TextMeshGradientAdvance.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "GUI/Runtime/Manager/PmrGUISettings.h"
#include "GUI/Runtime/Text/TextMeshGradient.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"

namespace Palomir
{

PMR_REFLECT(TextMeshGradientAdvance, Behaviour, IGradientTextureStyle)
{
    PMR_FIELD(textMesh);
    PMR_FIELD(gradientStyle);
    PMR_FIELD(gradientTexture);
    PMR_FIELD(gradientKey);
    PMR_FIELD(m_FontMatInstantiateAsset);
}

namespace
{

// `gradientStyle` is a plain number that comes from the reflected field or a settings row, so
// these values must agree with stored data. A value such as 3 takes the default branch of the
// switch.
constexpr int k_StyleAcrossWidth = 1;
constexpr int k_StyleUpHeight = 2;
constexpr int k_StyleTopToBottom = 4;

} // namespace

void TextMeshGradientAdvance::setIsDirty(bool dirty)
{
    m_IsDirty = dirty;
    // Only setting the flag drops the measured extents; clearing it leaves them as they are.
    if (dirty)
    {
        m_IsCaculateVertexDistance = false;
    }
}

void TextMeshGradientAdvance::Awake()
{
    if (!textMesh)
    {
        textMesh = GetComponent<MeshText>();
    }
    // The key comes first because it may replace `gradientTexture`, which is put on the material
    // just below.
    ResolveKey();
    if (gradientTexture && textMesh && textMesh->fontSharedMaterial())
    {
        textMesh->fontSharedMaterial()->SetTexture(PmrShaderPropertyID::propID_GradientTexture(), gradientTexture);
    }
    // The hooks must be in place before the forced update below, so that the rebuilt mesh is
    // filled through this component.
    InstallHooks();
    if (Application::isEditor() && textMesh)
    {
        // In the editor the text shows the change at once.
        textMesh->SetVerticesDirty();
        textMesh->SetAllDirty();
        textMesh->ForceMeshUpdate();
    }
}

void TextMeshGradientAdvance::OnEnable()
{
    setIsDirty(true);
    if (textMesh)
    {
        textMesh->SetVerticesDirty();
    }
}

void TextMeshGradientAdvance::OnDestroy()
{
    RemoveHooks();
}

void TextMeshGradientAdvance::InstallHooks()
{
    // The flag keeps a repeated call, such as a reset to another key, from registering the dirty
    // callbacks twice.
    if (!textMesh || m_HooksInstalled)
    {
        return;
    }
    textMesh->fillCharacterVertexBuffers = Bind(this, &TextMeshGradientAdvance::FillCharacter);
    textMesh->fillCharacterVertexBuffersVolumetric = Bind(this, &TextMeshGradientAdvance::FillCharacterVolumetric);
    textMesh->RegisterDirtyVerticesCallback(Bind(this, &TextMeshGradientAdvance::MarkDirty));
    textMesh->RegisterDirtyLayoutCallback(Bind(this, &TextMeshGradientAdvance::MarkDirty));
    m_HooksInstalled = true;
}

void TextMeshGradientAdvance::RemoveHooks()
{
    // A reset with colour type 0 may already have removed the hooks; destruction then finds the
    // flag clear and does nothing.
    if (!textMesh || !m_HooksInstalled)
    {
        return;
    }
    textMesh->fillCharacterVertexBuffers = nullptr;
    textMesh->fillCharacterVertexBuffersVolumetric = nullptr;
    textMesh->UnregisterDirtyVerticesCallback(Bind(this, &TextMeshGradientAdvance::MarkDirty));
    textMesh->UnregisterDirtyLayoutCallback(Bind(this, &TextMeshGradientAdvance::MarkDirty));
    m_HooksInstalled = false;
}

void TextMeshGradientAdvance::ResolveKey()
{
    if (gradientKey.empty())
    {
        return;
    }
    const Ref<PmrGUISettings> settings = PmrGUISettings::Instance();
    if (!settings)
    {
        return;
    }
    TextMeshTextureGradient row;
    // An unknown key leaves the earlier row coordinate and style in place, while the texture is
    // still taken from the settings.
    if (settings->TryGetTextureGradientData(gradientKey, row))
    {
        m_SamplePixelY = row.uvY;
        gradientStyle = row.mode;
    }
    gradientTexture = settings->fontGradientTexture();
}

void TextMeshGradientAdvance::ResetGradient(int colorType, std::string key)
{
    gradientKey = std::move(key);
    if (colorType != 0)
    {
        // Does nothing when the hooks are already held, so a change of key only looks up the new
        // row.
        InstallHooks();
        ResolveKey();
    }
    else
    {
        RemoveHooks();
    }
    setIsDirty(true);
    if (textMesh)
    {
        textMesh->SetMeshNormalDirty();
        textMesh->SetAllDirty();
    }
}

void TextMeshGradientAdvance::MarkDirty()
{
    setIsDirty(true);
}

void TextMeshGradientAdvance::FillCharacter(MeshTextInfo& info, int i, int& index_X4)
{
    // The ordinary fill has to come first: the coordinates are worked out from the vertex
    // positions it writes.
    MeshText::FillCharacterVertexBuffers(info, i, index_X4, textMesh.Get());
    WriteGradientCoordinates(info, i, index_X4);
}

void TextMeshGradientAdvance::FillCharacterVolumetric(MeshTextInfo& info, int i, int& index_X4, bool isVolumetric)
{
    MeshText::FillCharacterVertexBuffers(info, i, index_X4, isVolumetric, textMesh.Get());
    WriteGradientCoordinates(info, i, index_X4);
}

void TextMeshGradientAdvance::WriteGradientCoordinates(MeshTextInfo& info, int i, int index_X4)
{
    // Written in every fill while dirty: a layout can move the characters without a dirty callback (a forced update
    // after the rectangle changed), and the coordinates must follow.
    if (!m_IsDirty)
    {
        return;
    }
    // The first character filled after a dirty mark measures the whole text, and the characters
    // after it reuse that box.
    if (!m_IsCaculateVertexDistance)
    {
        const TextExtents extents = TextExtents::Measure(info);
        m_XLeft = extents.left;
        m_XRight = extents.right;
        m_YBottom = extents.bottom;
        m_YTop = extents.top;
        m_IsCaculateVertexDistance = true;
    }
    const TextExtents extents{.top = m_YTop, .bottom = m_YBottom, .left = m_XLeft, .right = m_XRight};
    MeshTextMeshInfo& mesh = info.meshInfo[info.characterInfo[i].materialReferenceIndex];
    for (int corner = 0; corner < 4; ++corner)
    {
        const Vector3 position = mesh.vertices[index_X4 + corner];
        float t = 0.0f;
        switch (gradientStyle)
        {
        // In a box from x = -10 to x = 30, a corner at x = 0 gets (0 + 10) / 40 = 0.25.
        case k_StyleAcrossWidth:
            t = extents.AcrossX(position.x);
            break;
        case k_StyleUpHeight:
            t = extents.AcrossY(position.y);
            break;
        case k_StyleTopToBottom:
            // Corners run bottom-left, top-left, top-right, bottom-right.
            t = corner == 0 || corner == 3 ? 1.0f : 0.0f;
            break;
        // Corners 2 and 3 are the right-hand ones, so each character runs through the whole
        // gradient by itself.
        default:
            t = corner >= 2 ? 1.0f : 0.0f;
            break;
        }
        // The same pair is stored twice: in x and y of the normal, and in z and w of the tangent.
        mesh.normals[index_X4 + corner] = {t, m_SamplePixelY, 1.0f};
        mesh.tangents[index_X4 + corner] = {-1.0f, 0.0f, t, m_SamplePixelY};
    }
}

} // namespace Palomir
