/*
 * Holds the authored interface settings and connects them to the mesh-text system. DOPreload
 * installs the text settings and a callback that answers gradient requests from the row list, and
 * the destructor takes that callback out again. The row list is produced beforehand by Fill,
 * whereas the material map is built from its list on first use.
 */
#include "GUI/Runtime/Manager/PmrGUISettings.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "TextMesh/MeshText.h"

namespace Palomir
{

PMR_REFLECT(PmrGUISettings::NamedGradientDictionary, SerializedDictionary<std::string, Gradient>)
{
}

PMR_REFLECT(PmrGUISettings, SettingsAsset)
{
    PMR_FIELD(m_DefaultStyleStateGroups);
    PMR_FIELD(m_TextMeshGradientTextureList);
    PMR_FIELD(m_NamedGradient);
    PMR_FIELD(m_GraphicMaterials);
    PMR_FIELD(m_TextMeshSettings);
    PMR_FIELD(m_GradientPixelHeight);
    PMR_FIELD(m_GradientTexture);
}

PMR_REFLECT(PmrGUIEditorSettings, SettingsAsset)
{
    PMR_FIELD(m_ImageLoaderEmptyInactiveSprite);
    PMR_FIELD(m_SpriteAnimationPlayerInActiveEmptySprite);
}

PmrGUISettings::~PmrGUISettings()
{
    // The callback is bound to this object, so it must not stay registered after the object is
    // gone. It is empty if preloading never ran.
    if (m_InstalledRequest)
    {
        MeshText::RemoveGradientTextureRequest(m_InstalledRequest);
    }
}

void PmrGUISettings::DOPreload()
{
    MeshTextSettings::setCurrent(m_TextMeshSettings);
    // A repeated preload sets the text settings again but registers the callback only once. The
    // delegate is kept because removal needs it.
    if (!m_InstalledRequest)
    {
        m_InstalledRequest = Bind(this, &PmrGUISettings::AnswerGradientTextureRequest);
        MeshText::AddGradientTextureRequest(m_InstalledRequest);
    }
}

std::optional<TextMeshTextureGradient> PmrGUISettings::AnswerGradientTextureRequest(std::string_view key) const
{
    TextMeshTextureGradient record;
    if (TryGetTextureGradientData(key, record))
    {
        return record;
    }
    return std::nullopt;
}

bool PmrGUISettings::TryGetTextureGradientData(std::string_view key, TextMeshTextureGradient& record) const
{
    for (const TextMeshTextureGradient& row : m_TextMeshGradientTextureList)
    {
        if (row.id == key)
        {
            record = row;
            return true;
        }
    }
    // A miss resets the record to defaults, whereas TryGetGradient leaves its output untouched.
    record = {};
    return false;
}

bool PmrGUISettings::TryGetGradient(std::string_view name, Gradient& gradient) const
{
    if (const Gradient* found = m_NamedGradient.Find(std::string(name)))
    {
        gradient = *found;
        return true;
    }
    return false;
}

const HashMap<std::string, Ref<Material>>& PmrGUISettings::graphicMaterials()
{
    // Later changes to the material list do not show up, since the map is not rebuilt.
    if (!m_GraphicMaterialsDictionary)
    {
        HashMap<std::string, Ref<Material>>& materials = m_GraphicMaterialsDictionary.emplace();
        for (const Ref<Material>& material : m_GraphicMaterials)
        {
            // Empty slots in the authored list are skipped, as they have no name to file under.
            if (material)
            {
                materials.Add(material->name(), material);
            }
        }
    }
    return *m_GraphicMaterialsDictionary;
}

void PmrGUISettings::Fill()
{
    std::vector<TextMeshTextureGradient> rows;
    const int height = m_GradientTexture ? m_GradientTexture->height() : 0;
    // Whole rows only: a height of 18 with 4 pixels per row gives 4 rows and ignores the last 2
    // pixels. A missing texture or a non-positive row height gives none, which also keeps the
    // division by height below from running with 0.
    const int rowCount = m_GradientPixelHeight > 0 ? height / m_GradientPixelHeight : 0;
    for (int row = 0; row < rowCount; ++row)
    {
        // The row's centre in pixels, later divided by the height. With height 16 and 4 pixels per
        // row, row 1 has its centre at 2 + 4 = 6, giving 0.375.
        const float middle =
            static_cast<float>(m_GradientPixelHeight) / 2 + static_cast<float>(row * m_GradientPixelHeight);
        // The id is the row index as text, so requests look rows up by "0", "1" and so on.
        rows.push_back({std::to_string(row), middle / static_cast<float>(height), 1});
    }
    // Replaces the list even when no rows were cut, which empties it.
    m_TextMeshGradientTextureList = std::move(rows);
}

Ref<Sprite> PmrGUIEditorSettings::imageLoaderEmptyInactiveSprite()
{
    const Ref<PmrGUIEditorSettings> settings = Instance();
    return settings ? settings->m_ImageLoaderEmptyInactiveSprite : nullptr;
}

Ref<Sprite> PmrGUIEditorSettings::spriteAnimationPlayerInActiveEmptySprite()
{
    const Ref<PmrGUIEditorSettings> settings = Instance();
    return settings ? settings->m_SpriteAnimationPlayerInActiveEmptySprite : nullptr;
}

} // namespace Palomir
