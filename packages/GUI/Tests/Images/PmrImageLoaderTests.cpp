/*
 * Checks how PmrImageLoader turns an icon key or an asset path into the sprite an Image shows, and
 * when it lets go of what it loaded. The fixture launches game content with two pictures and
 * writes a lookup table to a temporary folder, from which icon keys are resolved to paths. Loads
 * arrive some frames after the call, so tests step frames before they look at the image. Two
 * counters carry most of the checks: completions counts finished loads, and CountBundlesInUse
 * shows whether a sprite is still held.
 */
#include "Base/IO/File.h"
#include "FacadeSupport/GameContent.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "FileSystem/Runtime/Lookup/PmrAssetPathLookup.h"
#include "GUI/Runtime/Images/PmrImageLoader.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// Serves data files from a temporary folder, so that the lookup table the fixture writes is the
// one the file system reads.
struct FolderLoader : IPmrDataFileLoader
{
    Bytes ReadAllBytes(const std::string& assetPath) override { return File::ReadAllBytes(folder.PathOf(assetPath)); }
    std::string ReadAllText(const std::string& assetPath) override { return folder.Read(assetPath); }

    TemporaryFolder folder;
};

struct ImageLoading : testing::Test
{
    ImageLoading()
    {
        // The pictures are added before Launch, and the table is written before any test asks for
        // an icon.
        content.AddImage("UI/Icons/sword.png");
        content.AddImage("UI/Icons/shield.png");
        content.Launch();
        PmrFileSystem::SetConfigFileLoader(files);
        const auto table = New<PmrAssetPathLookupData>();
        // The keys used with this table carry the extension: "sword.png" is found under the tag
        // "icons", "sword" is not.
        table->AddAssetPath("icons", "UI/Icons/sword.png", false);
        table->AddAssetPath("icons", "UI/Icons/shield.png", false);
        table->Write(files->folder.PathOf(PmrAssetPathLookup::filePath));

        // Created asleep, so that the tag and the callback are in place before the component
        // starts.
        image = AddAsleep<Image>("Icon");
        loader = image->AddComponent<PmrImageLoader>();
        loader->setIconPathTag("icons");
        loader->setLoadCompleteCallBack([this] { ++completions; });
    }

    // The file loader is set for the whole file system and not per test, so it is taken out again
    // before the members, and with them the temporary folder, are destroyed.
    ~ImageLoading() override { PmrFileSystem::SetConfigFileLoader(nullptr); }

    /// Starts the component and lets a load arrive.
    void Start()
    {
        image->sceneObject()->SetActive(true);
        StepFrames(2);
    }

    GameContent content;
    Ref<FolderLoader> files = New<FolderLoader>();
    Ref<Image> image;
    Ref<PmrImageLoader> loader;
    int completions = 0;
};

TEST_F(ImageLoading, ShowsAnIconFromTheLookupWithItsFadeSpriteMaterialAndPivot)
{
    const auto materials = New<PmrSpriteMaterial>();
    const auto glow = New<Material>();
    // The entry is named after the sprite, "sword", and not after the key "sword.png" that is
    // passed to SetIcon.
    materials->spriteMaterials() = {{.name = "sword", .material = glow, .isOverrideColor = true, .color = Color::red}};
    SetField(loader, "m_SpriteMaterialConfig", materials);
    loader->fadeTime = 0.5f;
    loader->isOverridePivot = true;

    loader->SetIcon("sword.png"); // Before the start: kept for then.
    Start();
    ASSERT_TRUE(image->hasOverrideSprite());
    const Ref<Sprite> sword = image->overrideSprite();
    EXPECT_EQ(sword->name(), "sword");
    EXPECT_EQ(loader->iconName(), "sword");
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->material(), glow);
    EXPECT_EQ(image->rectTransform()->pivot, sword->pivot);
    EXPECT_EQ(completions, 1);

    // The entry's colour is where the fade from black ends.
    EXPECT_LT(image->color.r, 1.0f);
    EXPECT_EQ(loader->fadeColor, Color::red);
    StepSeconds(0.6f);
    EXPECT_EQ(image->color, Color::red);
}

TEST_F(ImageLoading, TheSameIconLoadsOnceAndAClearedOneCanBeSetAgain)
{
    Start();
    loader->SetIcon("sword.png");
    StepFrame();
    EXPECT_EQ(completions, 1);
    // After the load the icon is the sprite's name, so the key that differs from it loads again.
    loader->SetIcon("sword.png");
    StepFrame();
    EXPECT_EQ(completions, 2);

    loader->ForceClear();
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(image->hasOverrideSprite());
    loader->SetIcon("sword");
    EXPECT_EQ(loader->iconName(), "sword");
    // Without this clear, the next call would name the icon that is already set.
    loader->ForceClear();
    loader->SetIcon("sword"); // Forgotten by the clear: set again. The lookup has no such key, so nothing loads.
    StepFrame();
    EXPECT_EQ(loader->iconName(), "sword");
    // Still the two loads by "sword.png"; neither call with "sword" added one.
    EXPECT_EQ(completions, 2);

    loader->SetIcon("");
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0); // The empty icon released the sprite.
}

TEST_F(ImageLoading, AnEmptyPathHidesTheImageDropsTheLoadInFlightAndKeepsTheHeldSprite)
{
    Start();
    loader->SetSprite("UI/Icons/sword.png");
    StepFrame();
    const Ref<Sprite> sword = image->overrideSprite();

    loader->SetSprite("UI/Icons/shield.png");
    loader->SetSprite("");
    // The sword arrived after one frame, so two are enough for the shield to show up if its load
    // had not been dropped.
    StepFrames(2);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(image->hasOverrideSprite()); // The shield never arrived.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GameContent::CountBundlesInUse(), 1); // The sword is held still.

    // Destroying the object is what finally releases the sword, which the empty path had left
    // held.
    Destroy(image->sceneObject());
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

TEST_F(ImageLoading, AnEmptyIconBeforeStartDropsTheStoredPath)
{
    // The first call is only stored, as the component has not started; the second has to erase it,
    // or Start would load the sword.
    loader->SetIcon("sword.png");
    loader->SetIcon("");
    Start();
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(completions, 0);
}

TEST_F(ImageLoading, WithoutAFadeTheImageKeepsTheEntrysColourAndAFunctionCanResolveIcons)
{
    // Takes the place of the table: "shield" becomes "UI/Icons/shield.png", so here the key has no
    // extension.
    loader->getIconAssetPath = [](const std::string& icon) { return "UI/Icons/" + icon + ".png"; };
    image->color = Color::blue;
    Start();
    loader->SetIcon("shield");
    StepFrame();
    EXPECT_EQ(image->overrideSprite()->name(), "shield");
    EXPECT_EQ(image->color, Color::blue);
    EXPECT_TRUE(static_cast<IPmrImage&>(*loader).enabled());
    // Through the interface the flag is the loader's own: clearing it disables the loader
    // component and leaves the Image enabled.
    static_cast<IPmrImage&>(*loader).setEnabled(false);
    EXPECT_FALSE(loader->Behaviour::enabled());
    EXPECT_TRUE(image->enabled());
}

} // namespace
} // namespace Palomir

namespace Palomir
{
namespace
{

// The unnamed namespace reopened above is the same one as before, so the fixture and the using
// directive still apply.
TEST_F(ImageLoading, OfTwoLoadsInFlightOnlyTheLastArrivesAndAClearDropsTheOneInFlight)
{
    Start();
    loader->SetSprite("UI/Icons/sword.png");
    loader->SetSprite("UI/Icons/shield.png");
    StepFrames(2);
    ASSERT_TRUE(image->hasOverrideSprite());
    EXPECT_EQ(image->overrideSprite()->name(), "shield");
    EXPECT_EQ(completions, 1);
    // One bundle, that of the shield: the overtaken load of the sword must not leave its own in
    // use.
    EXPECT_EQ(GameContent::CountBundlesInUse(), 1);

    loader->SetSprite("UI/Icons/sword.png");
    // Has two things to let go of, the shield on show and the sword on its way, which is why the
    // count has to reach 0.
    loader->ForceClear();
    StepFrames(2);
    EXPECT_FALSE(image->hasOverrideSprite());
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

TEST_F(ImageLoading, ALoadThatArrivesAfterTheLoaderOrItsImageIsGoneShowsNothing)
{
    Start();
    loader->SetSprite("UI/Icons/sword.png");
    // Destroyed before a frame has passed, with the load still in flight; its late result must
    // neither reach the image nor stay held.
    DestroyImmediate(loader);
    StepFrames(2);
    EXPECT_FALSE(image->hasOverrideSprite());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);

    const auto other = AddAsleep<Image>("Other");
    const auto second = other->AddComponent<PmrImageLoader>();
    other->sceneObject()->SetActive(true);
    StepFrame();
    second->SetSprite("UI/Icons/shield.png");
    // This time only the Image component goes. The loader lives on, so the sprite that arrives has
    // an owner but nowhere to be shown.
    DestroyImmediate(other);
    StepFrames(2);
    EXPECT_EQ(GameContent::CountBundlesInUse(), 1); // Held by the loader until it is destroyed.
    DestroyImmediate(second);
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

TEST_F(ImageLoading, AWidgetHasAChildsLoaderShowAnIconOrASpriteByName)
{
    Start();
    const auto widget = SceneObject::Create("Window")->AddComponent<PmrWidgetBehaviour>();
    // The widget finds its children by the names in this array, so "Icon" leads to the transform
    // whose object carries the loader.
    SetField(widget, "m_ChildTransformArray", std::vector<PmrChildWidget>{{"Icon", image->transform(), {}}});
    widget->SetChildPmrImageIcon("Icon", "sword.png");
    StepFrame();
    EXPECT_EQ(image->overrideSprite()->name(), "sword");
    widget->SetChildPmrImageSprite("Icon", "UI/Icons/shield.png");
    StepFrame();
    EXPECT_EQ(image->overrideSprite()->name(), "shield");
    EXPECT_EQ(widget->GetChildImageLoader("Icon"), loader);
}

} // namespace
} // namespace Palomir
