/*
 * Checks how a widget's component cache finds text, images, item icons and gradients under a named
 * child, and what it remembers between calls. The fixture takes the cache from a staged widget, so
 * lookups through either reach the same records. Tests list children, query or set them by name,
 * then read the components directly. A found component or a miss is stored under the name, so
 * components added after a lookup stay unseen until ClearCache or Recycle. The later fixture adds
 * GUI settings with a named gradient and reads the rebuilt mesh to see which colours reached the
 * vertices.
 */
#include "Base/Errors.h"
#include "GUI/Runtime/Images/PmrImageLoader.h"
#include "GUI/Runtime/ItemIcons/PmrItemIcon.h"
#include "GUI/Runtime/Manager/PmrGUISettings.h"
#include "GUI/Runtime/Text/TextMeshGradient.h"
#include "GUI/Runtime/Text/TextMeshGradientAdvance.h"
#include "GUI/Runtime/Widgets/PmrWidgetComponentCache.h"
#include "GUI/Tests/Widgets/WidgetStage.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::WidgetTests
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ComponentCaches : testing::Test, WidgetStage
{
    // Base classes are constructed before members, so the widget from WidgetStage already exists
    // when this initialiser asks it for its cache.
    Ref<PmrWidgetComponentCache> cache = widget->widgetComponentCache();
};

TEST_F(ComponentCaches, AChildsTextIsItsOwnThenAnOlderTextBelowThenAMeshText)
{
    const Ref<SceneObject> framed = AddChild("Framed", "Framed");
    framed->AddComponent<Image>();
    const Ref<SceneObject> below = SceneObject::Create("Below", framed->transform());
    // The older text sits on an inactive object while the mesh text below is active, so only the
    // preference for the older kind can make "legacy" win.
    below->SetActive(false);
    below->AddComponent<Text>()->text = "legacy";
    SceneObject::Create("Mesh", framed->transform())->AddComponent<MeshText>()->setText("mesh");
    EXPECT_EQ(cache->GetChildTextText(*widget, "Framed"), "legacy") << "the older text wins, inactive too";

    const Ref<SceneObject> meshOnly = AddChild("Count", "Count");
    meshOnly->AddComponent<MeshText>()->setText("12");
    EXPECT_EQ(cache->GetChildTextText(*widget, "Count"), "12");
    cache->SetChildText(*widget, "Count", "13");
    cache->SetChildTextColor(*widget, "Count", 1, 0, 0, 1);
    // Alpha is set after the colour because the colour call writes alpha as well. Red with alpha 1
    // becomes red with alpha 0.5; in the other order the final alpha would be 1.
    cache->SetChildTextAlpha(*widget, "Count", 0.5f);
    EXPECT_EQ(meshOnly->GetComponent<MeshText>()->text(), "13");
    EXPECT_EQ(meshOnly->GetComponent<MeshText>()->color, Color(1, 0, 0, 0.5f));
    TextComponentCache record;
    EXPECT_TRUE(cache->GetTextMeshUICache(*widget, "Count", record));
    EXPECT_EQ(record.textMeshUI(), meshOnly->GetComponent<MeshText>());
    EXPECT_FALSE(record.text());
}

TEST_F(ComponentCaches, AMissingTextIsLoggedAndSearchedForOnce)
{
    // The listed name and the object name differ on purpose: lookups go by "Empty", while the
    // logged error names "EmptyObject".
    const Ref<SceneObject> empty = AddChild("Empty", "EmptyObject");
    const LogCapture log;
    EXPECT_EQ(cache->GetChildTextText(*widget, "Empty"), "");
    // The text arrives after the first lookup has stored its miss, so neither the next get nor the
    // next set reaches it.
    empty->AddComponent<Text>()->text = "late";
    Ref<Text> text;
    EXPECT_FALSE(cache->GetChildText(*widget, "Empty", text));
    cache->SetChildText(*widget, "Empty", "ignored");
    // ElementsAre with a single matcher demands exactly one error, though three calls failed to
    // find a text.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Unable to find any MaskableGraphic in EmptyObject ")));

    cache->ClearCache();
    EXPECT_TRUE(cache->GetChildText(*widget, "Empty", text));
    EXPECT_EQ(text->text, "late");
}

TEST_F(ComponentCaches, TheTwoTextLookUpsShareOneRecordPerName)
{
    const Ref<SceneObject> label = AddChild("Label", "Label");
    label->AddComponent<Text>()->text = "legacy";
    SceneObject::Create("Mesh", label->transform())->AddComponent<MeshText>();
    Ref<Text> text;
    // This lookup comes first so that the record for "Label" holds the older text. The mesh setter
    // then meets that record and leaves the mesh text below empty.
    EXPECT_TRUE(cache->GetChildText(*widget, "Label", text));
    cache->SetChildMeshText(*widget, "Label", "mesh");
    EXPECT_EQ(label->GetComponentInChildren<MeshText>()->text(), "") << "the record is the older text";

    const Ref<SceneObject> plain = AddChild("Plain", "Plain");
    plain->AddComponent<Text>();
    const LogCapture log;
    TextComponentCache record;
    // The mesh-only lookup finds no mesh text and stores a miss under "Plain". The general lookup
    // would accept the older text, but it reads the same record and fails too until the cache is
    // cleared.
    EXPECT_FALSE(cache->GetTextMeshUICache(*widget, "Plain", record));
    EXPECT_FALSE(cache->GetChildTextComponentCache(*widget, "Plain", record)) << "the mesh-only miss is kept";
    cache->ClearCache();
    EXPECT_TRUE(cache->GetChildTextComponentCache(*widget, "Plain", record));
    EXPECT_EQ(record.cacheType, CacheType::Text);
}

TEST_F(ComponentCaches, MeshTextColoursComeFromHtmlTexts)
{
    const Ref<MeshText> text = AddChild("Title", "Title")->AddComponent<MeshText>();
    // The corners are passed as top left, top right, bottom left, bottom right. Hex and named
    // colours are both read, and a text that cannot be parsed gives a default Color for its
    // corner.
    cache->SetChildTextMeshGradient(*widget, "Title", "#FF0000", "#00FF00", "blue", "not a colour");
    EXPECT_TRUE(text->enableVertexGradient);
    EXPECT_EQ(text->colorMode, ColorMode::FourCornersGradient);
    EXPECT_EQ(text->colorGradient.topLeft, Color(1, 0, 0, 1));
    EXPECT_EQ(text->colorGradient.topRight, Color(0, 1, 0, 1));
    EXPECT_EQ(text->colorGradient.bottomLeft, Color(0, 0, 1, 1));
    EXPECT_EQ(text->colorGradient.bottomRight, Color());

    cache->SetChildTextMeshOutlineColor(*widget, "Title", "#10203040");
    EXPECT_EQ(text->outlineColor, Color32(0x10, 0x20, 0x30, 0x40));
    // Unlike a gradient corner, an outline colour that cannot be parsed leaves the previous one in
    // place.
    cache->SetChildTextMeshOutlineColor(*widget, "Title", "nonsense");
    EXPECT_EQ(text->outlineColor, Color32(0x10, 0x20, 0x30, 0x40));
    // Kept as callers have it: the underlay setter changes the main colour.
    cache->SetChildTextMeshUnderlayColor(*widget, "Title", "#00FF00");
    EXPECT_EQ(text->color, Color(0, 1, 0, 1));

    // A listed child without a mesh text is passed over quietly, whereas a name the widget does
    // not list throws an Error.
    AddChild("NoText", "NoText");
    cache->SetChildTextMeshGradient(*widget, "NoText", "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF");
    EXPECT_THROW(cache->SetChildTextMeshOutlineColor(*widget, "Missing", "#FFFFFF"), Error);
}

TEST_F(ComponentCaches, ComponentsAreCachedPerNameMissesIncluded)
{
    const Ref<SceneObject> slot = AddChild("Slot", "Slot");
    const Ref<SceneObject> inner = SceneObject::Create("Inner", slot->transform());
    const Ref<Image> image = inner->AddComponent<Image>();
    EXPECT_EQ(cache->GetChildImage(*widget, "Slot"), image);
    // An Image is also a Graphic, so both lookups give the one component, found on a descendant of
    // the listed child.
    EXPECT_EQ(cache->GetChildGraphic(*widget, "Slot"), image);
    // The image found for "Slot" does not answer for other component types: the loader has its own
    // result, here a miss.
    EXPECT_FALSE(cache->GetChildImageLoader(*widget, "Slot"));
    inner->AddComponent<PmrImageLoader>();
    EXPECT_FALSE(cache->GetChildImageLoader(*widget, "Slot")) << "the miss is kept";
    EXPECT_FALSE(cache->GetChildWidgetBase(*widget, "Slot"));

    // Recycling hands the cache back for reuse, and the next Get returns the same object. The
    // loader missed before is now found, which shows that the stored results were dropped.
    cache->Recycle();
    const Ref<PmrWidgetComponentCache> next = PmrWidgetComponentCache::Get();
    EXPECT_EQ(next, cache);
    EXPECT_TRUE(next->GetChildImageLoader(*widget, "Slot")) << "a recycled cache starts empty";
}

TEST(UncachedLookups, FindTheFirstActiveDescendantOfThatName)
{
    const Ref<SceneObject> root = SceneObject::Create("Root");
    // The inactive "Cost" comes first among the root's children, so a search that did not skip
    // inactive objects would stop here and find no Text.
    const Ref<SceneObject> hidden = SceneObject::Create("Cost", root->transform());
    hidden->SetActive(false);
    const Ref<SceneObject> deep = SceneObject::Create("Row", root->transform());
    const Ref<Text> cost = SceneObject::Create("Cost", deep->transform())->AddComponent<Text>();
    const Ref<PmrIGetComponents> lookups = New<PmrIGetComponents>();
    Ref<Transform> found;
    // An empty name stands for the starting transform itself.
    EXPECT_TRUE(lookups->TryGetChildTransform("", root->transform(), found));
    EXPECT_EQ(found, root->transform());
    EXPECT_EQ(lookups->GetChildTransform<Text>("Cost", root->transform()), cost);
    try
    {
        lookups->TryGetChildTransform("Gold", root->transform(), found);
        // Reached only if no Error was thrown; without it the test would pass when the lookup
        // merely returned false.
        ADD_FAILURE();
    }
    catch (const Error& error)
    {
        EXPECT_STREQ(error.what(), "Unable to find ItemCost widget Gold");
    }
}

TEST_F(ComponentCaches, AnItemIconIsTheFirstInTheChildsActiveHierarchyAndAMissIsKept)
{
    const Ref<SceneObject> slot = AddChild("Slot", "Slot");
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", slot->transform());
    hidden->SetActive(false);
    hidden->AddComponent<PmrItemIcon>();
    EXPECT_FALSE(widget->GetChildItemIcon("Slot")) << "inactive icons are not searched";
    // An active icon now exists, but the lookup before it has already stored a miss for "Slot".
    const auto icon = SceneObject::Create("Icon", slot->transform())->AddComponent<PmrItemIcon>();
    EXPECT_FALSE(widget->GetChildItemIcon("Slot")) << "the miss is kept";
    cache->ClearCache();
    EXPECT_EQ(widget->GetChildItemIcon("Slot"), icon);
    EXPECT_EQ(cache->GetChildItemIcon(*widget, "Slot"), icon);
}

/// A child "Title" whose mesh text of size 20 in a rectangle 200 wide (letters 10 wide) has a gradient component,
/// and GUI settings with a red-to-blue gradient named "Sunset".
struct NamedTextGradients : ComponentCaches
{
    // The gradient and texture fields are set before Fill and OnPreload run, so that both work on
    // complete settings. The texture is 8 pixels high, which gives the two four-pixel rows the
    // texture test counts on.
    void SetUp() override
    {
        Gradient sunset;
        sunset.colorKeys = {{Color::red, 0.0f}, {Color::blue, 1.0f}};
        PmrGUISettings::NamedGradientDictionary named;
        named.AddData("Sunset", sunset);
        named.OnAfterDeserialize();
        SetField(settings, "m_NamedGradient", named);
        SetField(settings, "m_GradientTexture", New<Texture>(8, 8).Cast<Texture>());
        settings->Fill();
        settings->OnPreload();

        const Ref<SceneObject> title = AddChild("Title", "Title");
        title->GetComponent<RectTransform>()->sizeDelta = {200, 100};
        text = title->AddComponent<MeshText>();
        text->setFontSize(20);
        text->setText("ab");
    }

    // The settings are reached through static state, which has to be reset or they would carry
    // over into the next test.
    void TearDown() override { PmrGUISettings::ResetStaticVariables(); }

    // Rebuilds the mesh before reading it, so the vertices reflect the latest setter. Call it
    // again for each check rather than keeping the result across a change.
    const MeshTextMeshInfo& Filled() const
    {
        text->ForceMeshUpdate();
        return text->textInfo().meshInfo[0];
    }

    Ref<PmrGUISettings> settings = New<PmrGUISettings>();
    Ref<MeshText> text;
};

TEST_F(NamedTextGradients, ColourTypeOneAndTwoTakeTheNamedGradientAndZeroGivesTheTextItsOwnFill)
{
    const auto gradient = text->sceneObject()->AddComponent<TextMeshGradient>();
    // Starts with the component's vertex hook removed, so a fill seen later comes from the setter
    // under test.
    gradient->UnRegisterVertexBuffersAction();
    cache->SetChildTextMeshGradient(*widget, "Title", 1, "Sunset");
    // Vertex 0 is the letter's bottom left, 1 its top left and 2 its top right. Type 1 runs across
    // only, so the left edge is red and the right edge blue.
    EXPECT_EQ(Filled().colors32[0], Color32(255, 0, 0, 255)) << "each letter runs red to blue";
    EXPECT_EQ(Filled().colors32[2], Color32(0, 0, 255, 255));

    // Type 2 multiplies the gradient across by the same gradient upwards. At the top left, red
    // (255, 0, 0) times blue (0, 0, 255) leaves black.
    cache->SetChildTextMeshGradient(*widget, "Title", 2, "Sunset");
    EXPECT_EQ(Filled().colors32[1], Color32(0, 0, 0, 255)) << "top-left: red across times blue up";
    EXPECT_EQ(Filled().colors32[2], Color32(0, 0, 255, 255)) << "top-right: blue times blue";
    EXPECT_EQ(Filled().colors32[0], Color32(255, 0, 0, 255)) << "bottom-left: red times red";

    cache->SetChildTextMeshGradient(*widget, "Title", 0, "Sunset");
    EXPECT_FALSE(text->fillCharacterVertexBuffers);
    EXPECT_EQ(Filled().colors32[2], Color32(255, 255, 255, 255)) << "the text's own white";

    cache->SetChildTextMeshGradient(*widget, "Title", 3, "Sunset");
    EXPECT_TRUE(text->fillCharacterVertexBuffers) << "type 3 fills through the component";
    // Both gradients are emptied by hand so that colours left from type 2 cannot be mistaken for
    // something type 3 stored.
    gradient->horizontalGradient = {};
    gradient->verticalGradient = {};
    cache->SetChildTextMeshGradient(*widget, "Title", 3, "Sunset");
    EXPECT_EQ(Filled().colors32[0], Color32(255, 255, 255, 255)) << "but stores no gradient";
    cache->SetChildTextMeshGradient(*widget, "Title", 1, "Dusk");
    EXPECT_EQ(Filled().colors32[0], Color32(255, 255, 255, 255)) << "a name the settings lack stores nothing";
}

TEST_F(NamedTextGradients, AChildWithoutAGradientIsRememberedAndLeftAlone)
{
    cache->SetChildTextMeshGradient(*widget, "Title", 1, "Sunset");
    // Removing the hook leaves fillCharacterVertexBuffers unset, so the check below fails if the
    // setter reaches the new component despite the stored miss.
    text->sceneObject()->AddComponent<TextMeshGradient>()->UnRegisterVertexBuffersAction();
    cache->SetChildTextMeshGradient(*widget, "Title", 1, "Sunset");
    EXPECT_FALSE(text->fillCharacterVertexBuffers) << "the miss is cached";
    cache->ClearCache();
    cache->SetChildTextMeshGradient(*widget, "Title", 1, "Sunset");
    EXPECT_TRUE(text->fillCharacterVertexBuffers);
}

TEST_F(NamedTextGradients, TheGradientTextureComponentIsResetWithTheTypeAndKey)
{
    cache->SetChildTextMeshGradientAdvance(*widget, "Title", 1, "1"); // no component: nothing
    // No ClearCache follows, unlike with the plain gradient: the call made before the component
    // existed does not stop the next one from finding it.
    const auto advance = text->sceneObject()->AddComponent<TextMeshGradientAdvance>();
    cache->SetChildTextMeshGradientAdvance(*widget, "Title", 1, "1");
    EXPECT_EQ(advance->gradientKey, "1");
    // Row 1 covers pixels 4 to 8 of the 8-pixel height, and its middle is 6 / 8 = 0.75, carried in
    // the normal's y.
    EXPECT_EQ(Filled().normals[0], Vector3(0, 0.75f, 1)) << "row 1 of two four-pixel rows";
    cache->SetChildTextMeshGradientAdvance(*widget, "Title", 0, "0");
    EXPECT_FALSE(text->fillCharacterVertexBuffers);
    // With type 0 the component no longer fills the vertices, and the normals return to the text's
    // own.
    EXPECT_EQ(Filled().normals[0], Vector3(0, 0, -1));
}

} // namespace Palomir::WidgetTests
