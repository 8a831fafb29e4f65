#include "Base/Errors.h"
#include "GUI/Runtime/Images/PmrImageLoader.h"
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
    Ref<PmrWidgetComponentCache> cache = widget->widgetComponentCache();
};

TEST_F(ComponentCaches, AChildsTextIsItsOwnThenAnOlderTextBelowThenAMeshText)
{
    const Ref<SceneObject> framed = AddChild("Framed", "Framed");
    framed->AddComponent<Image>();
    const Ref<SceneObject> below = SceneObject::Create("Below", framed->transform());
    below->SetActive(false);
    below->AddComponent<Text>()->text = "legacy";
    SceneObject::Create("Mesh", framed->transform())->AddComponent<MeshText>()->setText("mesh");
    EXPECT_EQ(cache->GetChildTextText(*widget, "Framed"), "legacy") << "the older text wins, inactive too";

    const Ref<SceneObject> meshOnly = AddChild("Count", "Count");
    meshOnly->AddComponent<MeshText>()->setText("12");
    EXPECT_EQ(cache->GetChildTextText(*widget, "Count"), "12");
    cache->SetChildText(*widget, "Count", "13");
    cache->SetChildTextColor(*widget, "Count", 1, 0, 0, 1);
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
    const Ref<SceneObject> empty = AddChild("Empty", "EmptyObject");
    const LogCapture log;
    EXPECT_EQ(cache->GetChildTextText(*widget, "Empty"), "");
    empty->AddComponent<Text>()->text = "late";
    Ref<Text> text;
    EXPECT_FALSE(cache->GetChildText(*widget, "Empty", text));
    cache->SetChildText(*widget, "Empty", "ignored");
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
    EXPECT_TRUE(cache->GetChildText(*widget, "Label", text));
    cache->SetChildMeshText(*widget, "Label", "mesh");
    EXPECT_EQ(label->GetComponentInChildren<MeshText>()->text(), "") << "the record is the older text";

    const Ref<SceneObject> plain = AddChild("Plain", "Plain");
    plain->AddComponent<Text>();
    const LogCapture log;
    TextComponentCache record;
    EXPECT_FALSE(cache->GetTextMeshUICache(*widget, "Plain", record));
    EXPECT_FALSE(cache->GetChildTextComponentCache(*widget, "Plain", record)) << "the mesh-only miss is kept";
    cache->ClearCache();
    EXPECT_TRUE(cache->GetChildTextComponentCache(*widget, "Plain", record));
    EXPECT_EQ(record.cacheType, CacheType::Text);
}

TEST_F(ComponentCaches, MeshTextColoursComeFromHtmlTexts)
{
    const Ref<MeshText> text = AddChild("Title", "Title")->AddComponent<MeshText>();
    cache->SetChildTextMeshGradient(*widget, "Title", "#FF0000", "#00FF00", "blue", "not a colour");
    EXPECT_TRUE(text->enableVertexGradient);
    EXPECT_EQ(text->colorMode, ColorMode::FourCornersGradient);
    EXPECT_EQ(text->colorGradient.topLeft, Color(1, 0, 0, 1));
    EXPECT_EQ(text->colorGradient.topRight, Color(0, 1, 0, 1));
    EXPECT_EQ(text->colorGradient.bottomLeft, Color(0, 0, 1, 1));
    EXPECT_EQ(text->colorGradient.bottomRight, Color());

    cache->SetChildTextMeshOutlineColor(*widget, "Title", "#10203040");
    EXPECT_EQ(text->outlineColor, Color32(0x10, 0x20, 0x30, 0x40));
    cache->SetChildTextMeshOutlineColor(*widget, "Title", "nonsense");
    EXPECT_EQ(text->outlineColor, Color32(0x10, 0x20, 0x30, 0x40));
    // Kept as callers have it: the underlay setter changes the main colour.
    cache->SetChildTextMeshUnderlayColor(*widget, "Title", "#00FF00");
    EXPECT_EQ(text->color, Color(0, 1, 0, 1));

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
    EXPECT_EQ(cache->GetChildGraphic(*widget, "Slot"), image);
    EXPECT_FALSE(cache->GetChildImageLoader(*widget, "Slot"));
    inner->AddComponent<PmrImageLoader>();
    EXPECT_FALSE(cache->GetChildImageLoader(*widget, "Slot")) << "the miss is kept";
    EXPECT_FALSE(cache->GetChildWidgetBase(*widget, "Slot"));

    cache->Recycle();
    const Ref<PmrWidgetComponentCache> next = PmrWidgetComponentCache::Get();
    EXPECT_EQ(next, cache);
    EXPECT_TRUE(next->GetChildImageLoader(*widget, "Slot")) << "a recycled cache starts empty";
}

TEST(UncachedLookups, FindTheFirstActiveDescendantOfThatName)
{
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> hidden = SceneObject::Create("Cost", root->transform());
    hidden->SetActive(false);
    const Ref<SceneObject> deep = SceneObject::Create("Row", root->transform());
    const Ref<Text> cost = SceneObject::Create("Cost", deep->transform())->AddComponent<Text>();
    const Ref<PmrIGetComponents> lookups = New<PmrIGetComponents>();
    Ref<Transform> found;
    EXPECT_TRUE(lookups->TryGetChildTransform("", root->transform(), found));
    EXPECT_EQ(found, root->transform());
    EXPECT_EQ(lookups->GetChildTransform<Text>("Cost", root->transform()), cost);
    try
    {
        lookups->TryGetChildTransform("Gold", root->transform(), found);
        ADD_FAILURE();
    }
    catch (const Error& error)
    {
        EXPECT_STREQ(error.what(), "Unable to find ItemCost widget Gold");
    }
}

} // namespace Palomir::WidgetTests
