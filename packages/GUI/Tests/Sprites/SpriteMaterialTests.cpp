/*
 * Checks how named sprite and material entries are looked up and applied to graphics and mesh
 * renderers, together with the related colour and icon tables. The SpriteMaterials fixture builds
 * a group of two sets and an image that starts disabled. A call goes from the group to a set, by
 * asset name or numeric id, and from the set to an entry, by name or index; the tests then read
 * the target's sprite, material and colour. The last test launches game content and steps frames,
 * because its textures arrive through loading.
 */
#include "Base/Errors.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "FacadeSupport/GameContent.h"
#include "GUI/Runtime/Sprites/PmrColorMaterial.h"
#include "GUI/Runtime/Sprites/PmrIconMaterialConfig.h"
#include "GUI/Runtime/Sprites/PmrMeshRendererTexture.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TextMesh/MeshText.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

Ref<PmrSpriteMaterial> MakeSet(std::string assetName, std::vector<PmrSpriteMaterialData> entries)
{
    const auto set = New<PmrSpriteMaterial>();
    set->setName(std::move(assetName));
    // The name is read back from the set because assetName has already been moved from. The prefix
    // keeps stringID different from the name, so a lookup by the wrong one of the two shows up.
    set->stringID = "id-of-" + set->name();
    set->spriteMaterials() = std::move(entries);
    return set;
}

struct SpriteMaterials : testing::Test
{
    SpriteMaterials()
    {
        // The object is awake but the component is off, so an enabled() of true after Apply shows
        // that Apply switched it on.
        image->sceneObject()->SetActive(true);
        image->setEnabled(false);
        // Both sets have an entry called "on" with different sprites, so the sprite on the image
        // tells which set was found. "tinted" has neither sprite nor material, only a colour.
        group->materials() = {
            MakeSet("Buttons", {{.name = "on", .sprite = onSprite, .material = glow},
                                {.name = "tinted", .isOverrideColor = true, .color = Color(1, 0, 0, 1)}}),
            MakeSet("Tabs", {{.name = "on", .sprite = tabSprite}}),
        };
    }

    // Members are initialised in this order before the constructor body runs, so the sprites and
    // the material exist by the time the sets are built from them.
    LogCapture log;
    Ref<Image> image = AddAsleep<Image>();
    Ref<Sprite> onSprite = New<Sprite>();
    Ref<Sprite> tabSprite = New<Sprite>();
    Ref<Material> glow = New<Material>();
    Ref<PmrSpriteMaterialGroup> group = New<PmrSpriteMaterialGroup>();
};

// The view over "abc\0d" gets its length of 5 explicitly: built from the literal alone it would
// already end at the NUL, and the hash's own handling of a NUL would go unchecked.
TEST(SpriteMaterialHash, IsTheTwoLaneHashOfTheUtf16Units)
{
    EXPECT_EQ(PmrSpriteMaterial::StringHash(""), 371857150);
    EXPECT_EQ(PmrSpriteMaterial::StringHash("abc"), 1099313834);
    const auto set = New<PmrSpriteMaterial>();
    // A set that was never named has the id of the empty text.
    EXPECT_EQ(set->id(), 371857150);
    // A NUL ends the text, as in the stored ids.
    EXPECT_EQ(PmrSpriteMaterial::StringHash(std::string_view("abc\0d", 5)), 1099313834);
    EXPECT_NE(PmrSpriteMaterial::StringHash("abd"), PmrSpriteMaterial::StringHash("abc"));
    // Worked out by hand over the UTF-16 units: an even length, one unit, two of the basic plane, a surrogate pair.
    const std::pair<const char*, int> cases[] = {
        {"abcd", -1664220650}, {"\u00e9", 372029253}, {"\u56fe\u6807", -1725216187}, {"a\U0001F600", 923825468}};
    for (const auto& [text, hash] : cases)
    {
        EXPECT_EQ(PmrSpriteMaterial::StringHash(text), hash) << text;
    }
}

TEST_F(SpriteMaterials, AnEntryWithoutASpriteKeepsTheOverrideButReplacesTheMaterialAndEnables)
{
    group->Apply(std::string_view("Buttons"), "on", image);
    EXPECT_EQ(image->overrideSprite(), onSprite);
    EXPECT_EQ(image->material(), glow);
    EXPECT_TRUE(image->enabled());

    // "tinted" runs on top of what "on" left behind. The sprite survives, but a missing material
    // means the default one, not the previous glow.
    group->Apply(std::string_view("Buttons"), "tinted", image);
    EXPECT_EQ(image->overrideSprite(), onSprite);
    EXPECT_EQ(image->material(), image->defaultMaterial());
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
}

TEST_F(SpriteMaterials, GroupsFindSetsByAssetNameOrIdAndLogTheOnesTheyCannotFind)
{
    group->Apply(std::string_view(""), "on", image); // The first set.
    EXPECT_EQ(image->overrideSprite(), onSprite);
    group->Apply(group->materials()[1]->id(), 0, image);
    EXPECT_EQ(image->overrideSprite(), tabSprite);
    // Puts onSprite back, so the check after the three failing calls can tell that none of them
    // touched the image.
    group->Apply(group->materials()[0]->id(), "on", image);
    EXPECT_EQ(image->overrideSprite(), onSprite);

    group->Apply(std::string_view("id-of-Tabs"), "on", image); // Not by `stringID`.
    group->Apply(std::string_view(""), 0, image);              // An empty id with an index is an id like any other.
    group->Apply(12345, "on", image);
    EXPECT_EQ(image->overrideSprite(), onSprite);
    EXPECT_EQ(log.Count("No PmrSpriteMaterial id-of-Tabs is Found"), 1);
    // The two spaces are the empty id printed between the words of the message.
    EXPECT_EQ(log.Count("No PmrSpriteMaterial  is Found"), 1);
    EXPECT_EQ(log.Count("No PmrSpriteMaterial 12345 is Found"), 1);
    EXPECT_THROW(group->Apply(std::nullopt, 0, image), ArgumentError);

    const auto twins = New<PmrSpriteMaterialGroup>();
    // Assigning two sets of one name raises nothing; the duplicate comes out at the first lookup
    // by name.
    twins->materials() = {MakeSet("Same", {}), MakeSet("Same", {})};
    EXPECT_THROW(twins->Apply(std::string_view("Same"), "on", image), DuplicateKeyError);
}

TEST_F(SpriteMaterials, ATextTakesOnlyTheFontMaterialAndOtherGraphicsNothing)
{
    const auto text = AddAsleep<MeshText>();
    text->color = Color(0, 1, 0, 1);
    const auto& buttons = *group->materials()[0];
    // The entry overrides the colour with red, yet the text stays green: without a material, the
    // entry's colour is not taken over either.
    buttons.Apply("tinted", text); // No material: unchanged.
    EXPECT_EQ(text->fontSharedMaterial(), nullptr);
    EXPECT_EQ(text->color, Color(0, 1, 0, 1));
    buttons.Apply("on", text);
    EXPECT_EQ(text->fontSharedMaterial(), glow);

    const auto plain = AddAsleep<Graphic>();
    buttons.Apply("on", plain);
    EXPECT_EQ(plain->material(), plain->defaultMaterial());
    buttons.Apply("missing", image);
    EXPECT_FALSE(image->enabled());
    // The set has two entries, so 2 is the first index out of range. An unknown name is tolerated,
    // an index outside the set is not.
    EXPECT_THROW(buttons.Apply(2, image), RangeError);
}

TEST_F(SpriteMaterials, ColourAndIconMaterials)
{
    const auto colours = New<PmrColorMaterial>();
    colours->colorMaterials() = {{.name = "pure", .UsePureColor = true, .pureColor = Color(0, 0, 1, 1)},
                                 {.name = "list", .UseColorAry = true, .colorAry = {Color(1, 1, 0, 1)}}};
    // A colour index of -1 leaves the image's colour alone, here still white.
    colours->Apply("list", -1, image);
    EXPECT_EQ(image->color, Color::white);
    colours->Apply("list", 0, image);
    EXPECT_EQ(image->color, Color(1, 1, 0, 1));
    // The first 0 picks the entry "pure" by position. That entry uses its pureColor, so blue is
    // the result.
    colours->Apply(0, 0, image);
    EXPECT_EQ(image->color, Color(0, 0, 1, 1));
    EXPECT_THROW(colours->Apply("list", 1, image), RangeError);
    EXPECT_EQ(colours->GetColorMaterialData("none"), nullptr);

    const auto icons = New<PmrIconMaterialConfig>();
    icons->materials() = {{.iconName = "gem", .material = glow}};
    EXPECT_EQ(icons->GetMaterial("gem").material, glow);
    // Unknown names share one fallback object. The addresses are compared, and the reference taken
    // before Refresh has to stay valid after it.
    const PmrIconMaterial& fallback = icons->GetMaterial("coin");
    icons->Refresh();
    EXPECT_EQ(&icons->GetMaterial("wood"), &fallback);
    EXPECT_EQ(fallback.iconName, "");
}

TEST_F(SpriteMaterials, AMeshRendererTextureChangesTheSharedMaterial)
{
    const auto renderer = AddAsleep<MeshRenderer>();
    // The test keeps its own reference to the material, so the checks show that this very object
    // is changed and not a copy made for the renderer.
    const auto shared = New<Material>();
    renderer->setSharedMaterial(shared);
    const auto component = renderer->AddComponent<PmrMeshRendererTexture>();
    onSprite->texture = New<Texture2D>(4, 4);
    component->setSpriteMaterialConfig(group->materials()[0]);
    renderer->sceneObject()->SetActive(true);

    component->SetSpriteMaterial("on");
    EXPECT_EQ(shared->mainTexture(), onSprite->texture);
    component->SetSpriteMaterial(1); // No sprite: the slot empties.
    EXPECT_EQ(shared->mainTexture(), nullptr);
    // Fills the slot again first; index 5 and the name "missing" must then leave the texture as it
    // is, unlike an existing entry without a sprite.
    component->SetSpriteMaterial(0);
    component->SetSpriteMaterial(5);
    component->SetSpriteMaterial("missing");
    EXPECT_EQ(shared->mainTexture(), onSprite->texture);
}

TEST(MeshRendererTextures, ALoadedTextureFillsTheSlotAndAnotherAssetEmptiesIt)
{
    GameContent content;
    content.AddImage("Icon.png");
    content.AddTemplate("Crate.template");
    content.Launch();
    const auto renderer = AddAsleep<MeshRenderer>();
    const auto shared = New<Material>();
    renderer->setSharedMaterial(shared);
    const auto component = renderer->AddComponent<PmrMeshRendererTexture>();
    // The texture goes to the slot named here, so the checks read "_Detail" and not the main
    // texture.
    component->textureKey = "_Detail";
    renderer->sceneObject()->SetActive(true);

    component->LoadTexture("Icon.png");
    StepFrame();
    // An assertion and not an expectation, because the next line dereferences the texture.
    ASSERT_TRUE(shared->GetTexture("_Detail"));
    EXPECT_EQ(shared->GetTexture("_Detail")->width(), 4);
    // The template exists but is not an image, so the slot ends up empty instead of keeping the
    // icon.
    component->LoadTexture("Crate.template");
    StepFrame();
    EXPECT_FALSE(shared->GetTexture("_Detail"));
    // Destroying the object has to give back what the component loaded; after one more frame no
    // bundle may still be counted as in use.
    Destroy(renderer->sceneObject());
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

} // namespace
} // namespace Palomir
