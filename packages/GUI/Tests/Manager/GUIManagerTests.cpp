/*
 * Checks the shared GUI settings and the objects that register themselves as the roots of the GUI.
 * The settings cut a texture into gradient rows, build a material table by name and, once
 * preloaded, answer requests from text components. The last test builds a whole root while it is
 * inactive, activates it, and then reads the registered manager, settings and layers through the
 * locator. Much of this state is static, so it outlasts the objects a test creates.
 */
#include "Base/Errors.h"
#include "GUI/Runtime/Loading/PmrWidgetLoader.h"
#include "GUI/Runtime/Manager/PmrGUILocator.h"
#include "GUI/Runtime/Manager/PmrGUIManagerBehaviour.h"
#include "GUI/Runtime/Manager/PmrGUISettings.h"
#include "TestSupport/Authoring.h"
#include "TextMesh/MeshText.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

Ref<PmrGUISettings> SettingsWithTexture(int height)
{
    const auto settings = New<PmrGUISettings>();
    SetField(settings, "m_GradientTexture", New<Texture>(8, height).Cast<Texture>());
    // Fill reads the texture, so it has to follow the assignment above.
    settings->Fill();
    return settings;
}

TEST(GUISettings, CutTheGradientTextureIntoRowsFoundByTheirDecimalId)
{
    const Ref<PmrGUISettings> settings = SettingsWithTexture(64);
    // Rows are 4 pixels high, so a texture 64 high gives 64 / 4 = 16 records, with ids 0 to 15.
    EXPECT_EQ(settings->CustomAddFunction(), 16);
    TextMeshTextureGradient row;
    ASSERT_TRUE(settings->TryGetTextureGradientData("0", row));
    // uvY is the middle of a row: (2 + 4 * 0) / 64 = 0.03125, and for row 15 (2 + 60) / 64 =
    // 0.96875.
    EXPECT_EQ(row.uvY, 0.03125f);
    EXPECT_EQ(row.mode, 1);
    ASSERT_TRUE(settings->TryGetTextureGradientData("15", row));
    EXPECT_EQ(row.uvY, 0.96875f);
    ASSERT_TRUE(settings->TryGetTextureGradientData("3", row));
    EXPECT_EQ(row.uvY, (2.0f + 12) / 64);
    // Ids are compared as text, so a leading zero finds nothing even though 3 exists.
    EXPECT_FALSE(settings->TryGetTextureGradientData("03", row));
    EXPECT_EQ(row.id, "");

    // 10 / 4 gives 2 whole rows, and the 2 pixels left over are ignored.
    EXPECT_EQ(SettingsWithTexture(10)->CustomAddFunction(), 2) << "the remainder rows get no record";
    const Ref<PmrGUISettings> flat = SettingsWithTexture(64);
    // A row height of 0 gives no records instead of a division by zero. The second Fill also
    // replaces the 16 records made by the first.
    SetField(flat, "m_GradientPixelHeight", 0);
    flat->Fill();
    EXPECT_EQ(flat->CustomAddFunction(), 0);
}

TEST(GUISettings, WhenPreloadedInstallTheirTextSettingsAndAnswerGradientRequests)
{
    const Ref<PmrGUISettings> settings = SettingsWithTexture(8);
    const auto textSettings = New<MeshTextSettings>();
    SetField(settings, "m_TextMeshSettings", textSettings);
    // Holds only as long as no settings have been preloaded, since the answer comes from a shared
    // hook.
    EXPECT_FALSE(MeshText::RequestGradientTexture("1"));
    settings->OnPreload();
    EXPECT_EQ(PmrGUISettings::Instance(), settings);
    EXPECT_EQ(MeshTextSettings::current(), textSettings);
    const std::optional<TextMeshTextureGradient> row = MeshText::RequestGradientTexture("1");
    ASSERT_TRUE(row);
    // A texture 8 high has the rows 0 and 1; the middle of row 1 is (2 + 4) / 8 = 0.75, and row 2
    // does not exist.
    EXPECT_EQ(row->uvY, 0.75f);
    EXPECT_FALSE(MeshText::RequestGradientTexture("2"));
}

TEST(GUISettings, GraphicMaterialsAreFoundByNameAndARepeatedNameRaises)
{
    const auto settings = New<PmrGUISettings>();
    const auto glow = New<Material>();
    glow->setName("Glow");
    SetField(settings, "m_GraphicMaterials", std::vector<Ref<Material>>{glow});
    EXPECT_EQ(settings->graphicMaterials().At("Glow"), glow);

    const auto twice = New<PmrGUISettings>();
    SetField(twice, "m_GraphicMaterials", std::vector<Ref<Material>>{glow, glow});
    // The repeated name is noticed when the table is asked for, not when the list is assigned.
    EXPECT_THROW(twice->graphicMaterials(), DuplicateKeyError);
}

TEST(GUIRoots, RegisterThemselvesAndBindScreenSpaceLayersOnce)
{
    // Installs the default services, among them the widget loader checked next.
    PmrGUILocator::InitializeDefaults();
    EXPECT_TRUE(PmrGUILocator::widgetLoaderService().As<PmrWidgetLoaderService>());

    const Ref<SceneObject> root = SceneObject::Create("UIRoot");
    // Kept inactive while it is being built, so that the components register with their fields and
    // children in place.
    root->SetActive(false);
    const Ref<PmrGUIManagerBehaviour> manager = root->AddComponent<PmrGUIManagerBehaviour>();
    const Ref<PmrGUIManagerBehaviourSettings> settings = root->AddComponent<PmrGUIManagerBehaviourSettings>();
    const Ref<Canvas> defaultCanvas = SceneObject::Create("Default", root->transform())->AddComponent<Canvas>();
    // x and y differ so that swapping them would be noticed; z is not part of the reported scale.
    defaultCanvas->transform()->setLocalScale({0.5f, 2, 1});
    manager->defaultCanvas = defaultCanvas;

    // Returns the canvas and not the layer, because binding shows in the canvas's render mode.
    const auto addLayer = [&](const char* name, RenderMode mode, const char* cameraName) {
        const Ref<SceneObject> layerObject = SceneObject::Create(name, root->transform());
        const Ref<Canvas> canvas = layerObject->AddComponent<Canvas>();
        const Ref<PmrGUILayerSettingBehaviour> layer = layerObject->AddComponent<PmrGUILayerSettingBehaviour>();
        layer->renderMode = mode;
        layer->screenSpaceCameraName = cameraName;
        return canvas;
    };
    // A camera name that cannot be found makes the layer fall back to overlay mode.
    const Ref<Canvas> unknownCamera = addLayer("Named", RenderMode::ScreenSpaceCamera, "NoSuchCamera");
    // World space is not kept for a layer either: its canvas ends up as an overlay.
    const Ref<Canvas> overlay = addLayer("Overlay", RenderMode::WorldSpace, "");
    const Ref<Canvas> mainCamera = addLayer("Main", RenderMode::ScreenSpaceCamera, "");
    root->SetActive(true);

    EXPECT_EQ(PmrGUILocator::guiManager(), manager);
    EXPECT_EQ(PmrGUILocator::guiSettings(), settings);
    EXPECT_EQ(manager->CanvasScaleValue(), Vector2(0.5f, 2));

    // The default canvas has no layer component, so it is not among the 3.
    EXPECT_EQ(manager->GUILayerSettingBehaviour().size(), 3u);
    EXPECT_EQ(unknownCamera->renderMode, RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(overlay->renderMode, RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(mainCamera->renderMode, RenderMode::ScreenSpaceCamera);

    // Changed by hand after binding; a second binding would set it back to ScreenSpaceCamera.
    mainCamera->renderMode = RenderMode::WorldSpace;
    manager->GUILayerSettingBehaviour();
    EXPECT_EQ(mainCamera->renderMode, RenderMode::WorldSpace) << "bound once";

    // Components are looked up by type name including the namespace, and an unknown name gives
    // null.
    EXPECT_EQ(PmrGUIManagerBehaviour::GetCustomComponent(root, "Palomir.PmrGUIManagerBehaviour"), manager);
    EXPECT_FALSE(PmrGUIManagerBehaviour::GetCustomComponent(root, "Palomir.Nothing"));
    EXPECT_FALSE(PmrGUIEditorSettings::imageLoaderEmptyInactiveSprite());
}

} // namespace
} // namespace Palomir
