#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/JsonData/SerializedDictionary.h"
#include "Core/Runtime/Singletons/SingletonAsset.h"
#include "Engine/Maths/Gradient.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "GUI/Runtime/Styles/UIGraphicStyleState.h"
#include "TextMesh/MeshTextSettings.h"
#include "TextMesh/TextMeshTextureGradient.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// The preloaded settings of the user interface: the mesh-text settings it installs, named colour gradients, graphic
/// materials by name, the style-state groups that style states added at run time choose from, and the rows of the
/// gradient texture that text gradients sample. Once preloaded it answers the
/// mesh texts' gradient-texture requests.
class PmrGUISettings : public SingletonPreloadAsset<PmrGUISettings>
{
    PMR_DESCRIBED;

public:
    class NamedGradientDictionary : public SerializedDictionary<std::string, Gradient>
    {
        PMR_DESCRIBED;
    };

    /// The first row of that id.
    bool TryGetTextureGradientData(std::string_view key, TextMeshTextureGradient& record) const;
    bool TryGetGradient(std::string_view name, Gradient& gradient) const;
    /// By material object name, built once; a repeated name raises `DuplicateKeyError` and leaves the map part-built.
    const HashMap<std::string, Ref<Material>>& graphicMaterials();
    const Ref<Texture>& fontGradientTexture() const { return m_GradientTexture; }
    /// The groups a style state added to a widget's child at run time takes, the first when no group is named.
    const std::vector<Ref<UIGraphicStyleStateGroup>>& defaultStyleStateGroups() const
    {
        return m_DefaultStyleStateGroups;
    }
    /// Cuts the gradient texture into rows of `m_GradientPixelHeight`, replacing the list; for the authoring tools.
    void Fill();
    int CustomAddFunction() const { return static_cast<int>(m_TextMeshGradientTextureList.size()); }

    ~PmrGUISettings() override;

protected:
    void DOPreload() override;
    void DOIntializeAfterPreload() override {}

private:
    std::optional<TextMeshTextureGradient> AnswerGradientTextureRequest(std::string_view key) const;

    std::vector<Ref<UIGraphicStyleStateGroup>> m_DefaultStyleStateGroups;
    std::vector<TextMeshTextureGradient> m_TextMeshGradientTextureList;
    NamedGradientDictionary m_NamedGradient;
    std::vector<Ref<Material>> m_GraphicMaterials;
    Ref<MeshTextSettings> m_TextMeshSettings;
    std::optional<HashMap<std::string, Ref<Material>>> m_GraphicMaterialsDictionary;
    int m_GradientPixelHeight = 4;
    Ref<Texture> m_GradientTexture;
    GradientTextureRequest m_InstalledRequest;
};

/// The project settings of the user interface's authoring tools: two placeholder sprites that nothing reads at run
/// time. Both accessors give none before the asset is loaded.
class PmrGUIEditorSettings : public SingletonProjectAsset<PmrGUIEditorSettings>
{
    PMR_DESCRIBED;

public:
    static Ref<Sprite> imageLoaderEmptyInactiveSprite();
    static Ref<Sprite> spriteAnimationPlayerInActiveEmptySprite();

private:
    Ref<Sprite> m_ImageLoaderEmptyInactiveSprite;
    Ref<Sprite> m_SpriteAnimationPlayerInActiveEmptySprite;
};

} // namespace Palomir
