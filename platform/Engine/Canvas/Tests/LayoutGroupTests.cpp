#include "Base/Json/Json.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutGroup.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Canvas/Text.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/FloatBits.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{

using namespace TestSupport;

/// A rectangle in its parent's space.
Rect Placed(const RectTransform& rect)
{
    const Vector3 position = rect.localPosition();
    const Rect local = rect.rect();
    return {position.x + local.x, position.y + local.y, local.width, local.height};
}

/// Its distance from the parent's left and top edges, and its size.
struct Box
{
    float left;
    float top;
    float width;
    float height;
};

Box FromTopLeft(const RectTransform& rect)
{
    const Rect parent = rect.parent().As<RectTransform>()->rect();
    const Rect placed = Placed(rect);
    return {placed.x - parent.x, parent.yMax() - placed.yMax(), placed.width, placed.height};
}

void ExpectBox(const RectTransform& rect, Box expected, const std::string& what)
{
    const Box box = FromTopLeft(rect);
    EXPECT_NEAR(box.left, expected.left, 1e-3f) << what;
    EXPECT_NEAR(box.top, expected.top, 1e-3f) << what;
    EXPECT_NEAR(box.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(box.height, expected.height, 1e-3f) << what;
}

struct LayoutGroups : testing::Test, CanvasStage
{
    template <class Group>
    Ref<Group> AddGroup(Vector2 size)
    {
        const Ref<SceneObject> object = SceneObject::Create("Group");
        object->transform()->SetParent(canvas->transform(), false);
        const Ref<Group> group = object->AddComponent<Group>();
        group->rectTransform()->sizeDelta = size;
        return group;
    }

    static Ref<RectTransform> AddChild(const Component& group, Vector2 size = {100, 100})
    {
        const Ref<SceneObject> object = SceneObject::Create("Child");
        object->transform()->SetParent(group.transform(), false);
        const Ref<RectTransform> rect = RectTransform::Of(*object->transform());
        rect->sizeDelta = size;
        return rect;
    }

    static Ref<LayoutElement> AddElement(const RectTransform& rect, float minHeight, float preferredHeight,
                                         float flexibleHeight = -1)
    {
        const Ref<LayoutElement> element = rect.sceneObject()->AddComponent<LayoutElement>();
        element->setMinHeight(minHeight);
        element->setPreferredHeight(preferredHeight);
        element->setFlexibleHeight(flexibleHeight);
        return element;
    }
};

TEST_F(LayoutGroups, AColumnGivesMinThenPreferredShareThenFlexibleSurplus)
{
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({200, 300});
    group->padding = {10, 20, 5, 15};
    group->spacing = 4;
    group->childForceExpandHeight = false;
    const Ref<RectTransform> a = AddChild(*group);
    const Ref<RectTransform> b = AddChild(*group);
    const Ref<RectTransform> c = AddChild(*group);
    AddElement(*a, 20, 40);
    AddElement(*b, 10, 30, 1);
    AddElement(*c, 30, 30);
    const Ref<RectTransform> hidden = AddChild(*group, {7, 7});
    hidden->sceneObject()->SetActive(false);
    const Ref<RectTransform> ignored = AddChild(*group, {9, 9});
    AddElement(*ignored, 1, 1)->setIgnoreLayout(true);

    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    // Along: min 20 + (20 + 10 + 30) + 2 * 4 = 88, preferred 20 + (40 + 30 + 30) + 8 = 128, flexible 1.
    EXPECT_FLOAT_EQ(group->minHeight(), 88);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 128);
    EXPECT_FLOAT_EQ(group->flexibleHeight(), 1);
    // Across: the widest child (none has a width) with the padding; forced expansion makes each flexible 1.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 30);
    EXPECT_FLOAT_EQ(group->flexibleWidth(), 1);
    EXPECT_EQ(group->rectChildren().size(), 3u);
    // 300 leaves 172 beyond the preferred total, all of it to the one flexible child; across, 200 less 30 of padding.
    ExpectBox(*a, {10, 5, 170, 40}, "a");
    ExpectBox(*b, {10, 49, 170, 202}, "b");
    ExpectBox(*c, {10, 255, 170, 30}, "c");
    EXPECT_EQ(hidden->sizeDelta, Vector2(7, 7));
    EXPECT_EQ(ignored->sizeDelta, Vector2(9, 9));

    // 100 tall lies 12 / 40 of the way from the min total to the preferred one.
    group->rectTransform()->sizeDelta = {200, 100};
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    ExpectBox(*a, {10, 5, 170, 26}, "squeezed a");
    ExpectBox(*b, {10, 35, 170, 16}, "squeezed b");
    ExpectBox(*c, {10, 55, 170, 30}, "squeezed c");

    // Below the min total every child keeps its min size and the column overflows.
    group->rectTransform()->sizeDelta = {200, 50};
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    ExpectBox(*c, {10, 43, 170, 30}, "overflowing c");
}

TEST_F(LayoutGroups, ARowSharesTheSurplusByFlexibleSizeWithForcedExpansionAsOne)
{
    const Ref<HorizontalLayoutGroup> group = AddGroup<HorizontalLayoutGroup>({400, 50});
    group->childForceExpandHeight = false;
    const Ref<RectTransform> a = AddChild(*group);
    const Ref<RectTransform> b = AddChild(*group);
    const Ref<LayoutElement> first = a->sceneObject()->AddComponent<LayoutElement>();
    first->setPreferredWidth(100);
    const Ref<LayoutElement> second = b->sceneObject()->AddComponent<LayoutElement>();
    second->setPreferredWidth(100);
    second->setFlexibleWidth(3);

    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_FLOAT_EQ(group->flexibleWidth(), 4);
    // 200 over the preferred total, 50 per unit of flexibility.
    ExpectBox(*a, {0, 0, 150, 0}, "a");
    ExpectBox(*b, {150, 0, 250, 0}, "b");

    // Without forced expansion only b is flexible; a higher-priority element on a overrides its preferred width.
    group->childForceExpandWidth = false;
    const Ref<LayoutElement> louder = a->sceneObject()->AddComponent<LayoutElement>();
    louder->setPreferredWidth(40);
    louder->setLayoutPriority(2);
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    ExpectBox(*a, {0, 0, 40, 0}, "loud a");
    ExpectBox(*b, {40, 0, 360, 0}, "b takes the rest");
}

TEST_F(LayoutGroups, UncontrolledChildrenKeepTheirSizesAndAreAlignedScaledAndReversed)
{
    const Ref<HorizontalLayoutGroup> group = AddGroup<HorizontalLayoutGroup>({300, 100});
    group->spacing = 10;
    group->childControlWidth = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    const Ref<RectTransform> a = AddChild(*group, {50, 20});
    const Ref<RectTransform> b = AddChild(*group, {70, 40});

    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    // 130 of children centred in 300; each centred in the 100 of height.
    ExpectBox(*a, {85, 40, 50, 20}, "a");
    ExpectBox(*b, {145, 30, 70, 40}, "b");

    group->reverseArrangement = true;
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    ExpectBox(*b, {85, 30, 70, 40}, "reversed b");
    ExpectBox(*a, {165, 40, 50, 20}, "reversed a");

    // With child scale, b counts 140 wide: 200 in all, starting at 50; its scaled left edge is at 50 + 50 + 10.
    group->reverseArrangement = false;
    group->childScaleWidth = true;
    b->setLocalScale({2, 1, 1});
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_FLOAT_EQ(group->preferredWidth(), 200);
    ExpectBox(*a, {50, 40, 50, 20}, "a beside a scaled b");
    EXPECT_FLOAT_EQ(b->anchoredPosition.x, 110 + 70 * 0.5f * 2);
}

/// The children a group laid out, in order, each as "name:top+height".
std::string Column(const LayoutGroup& group)
{
    std::string text;
    for (const Ref<RectTransform>& child : group.rectChildren())
    {
        const Box box = FromTopLeft(*child);
        text += (text.empty() ? "" : " ") + child->name() + ":" + std::to_string(static_cast<int>(box.top)) + "+" +
                std::to_string(static_cast<int>(box.height));
    }
    return text;
}

/// Takes its object out of layouts for as long as it is on it: a component that is no behaviour, so always live.
class Excluder : public Component, public ILayoutIgnorer
{
    PMR_DESCRIBED;

public:
    bool ignoreLayout() const override { return true; }
};

PMR_REFLECT(Excluder, Component, ILayoutIgnorer)
{
}

TEST_F(LayoutGroups, APassSeesEveryChangeToTheChildrenAndTheirComponentsSinceTheLast)
{
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    group->childForceExpandHeight = false;
    const auto child = [&](const std::string& name, float height) {
        const Ref<RectTransform> rect = AddChild(*group);
        rect->sceneObject()->setName(name);
        if (height > 0)
        {
            AddElement(*rect, height, height);
        }
        return rect;
    };
    const Ref<RectTransform> a = child("a", 10);
    const Ref<RectTransform> b = child("b", 20);
    const Ref<RectTransform> c = child("c", 30);
    const Ref<RectTransform> d = child("d", 0);
    Ref<RectTransform> e;
    // Under the column from the start, but with a plain transform, which a layout passes over until it is made a rect.
    const Ref<SceneObject> plain = SceneObject::Create("p", group->transform());
    const auto elementOf = [](const RectTransform& rect) { return rect.sceneObject()->GetComponent<LayoutElement>(); };

    const struct
    {
        const char* change;
        std::function<void()> make;
        const char* column;
    } steps[] = {
        {"nothing", [] {}, "a:0+10 b:10+20 c:30+30 d:60+0"},
        {"an element added", [&] { AddElement(*d, 40, 40); }, "a:0+10 b:10+20 c:30+30 d:60+40"},
        {"an element disabled", [&] { elementOf(*b)->setEnabled(false); }, "a:0+10 b:10+0 c:10+30 d:40+40"},
        {"an element enabled", [&] { elementOf(*b)->setEnabled(true); }, "a:0+10 b:10+20 c:30+30 d:60+40"},
        {"an element removed", [&] { DestroyImmediate(elementOf(*d)); }, "a:0+10 b:10+20 c:30+30 d:60+0"},
        {"an element's field set", [&] { elementOf(*a)->setPreferredHeight(15); }, "a:0+15 b:15+20 c:35+30 d:65+0"},
        {"a child moved", [&] { c->SetSiblingIndex(0); }, "c:0+30 a:30+15 b:45+20 d:65+0"},
        {"a child deactivated", [&] { a->sceneObject()->SetActive(false); }, "c:0+30 b:30+20 d:50+0"},
        {"a child activated", [&] { a->sceneObject()->SetActive(true); }, "c:0+30 a:30+15 b:45+20 d:65+0"},
        {"a child ignored", [&] { elementOf(*a)->setIgnoreLayout(true); }, "c:0+30 b:30+20 d:50+0"},
        {"a child added", [&] { e = child("e", 5); }, "c:0+30 b:30+20 d:50+0 e:50+5"},
        {"a child destroyed", [&] { DestroyImmediate(b->sceneObject()); }, "c:0+30 d:30+0 e:30+5"},
        {"a child taken away", [&] { d->SetParent(canvas->transform(), false); }, "c:0+30 e:30+5"},
        {"a child brought in", [&] { d->SetParent(group->transform(), false); }, "c:0+30 e:30+5 d:35+0"},
        // With no behaviour of its own, only its activity tells the column.
        {"a bare child deactivated", [&] { d->sceneObject()->SetActive(false); }, "c:0+30 e:30+5"},
        {"a plain child made a rect", [&] { plain->AddComponent<RectTransform>(); }, "c:0+30 p:30+0 e:30+5"},
        // A component that is no behaviour has no hook of its own to mark the layout with: its owner marks it.
        {"an ignorer that is no behaviour added",
         [&] {
             c->sceneObject()->AddComponent<Excluder>();
             CanvasUpdateRegistry::MarkLayoutForRebuild(c);
         },
         "p:0+0 e:0+5"},
        {"that ignorer removed",
         [&] {
             DestroyImmediate(c->sceneObject()->GetComponent<Excluder>());
             CanvasUpdateRegistry::MarkLayoutForRebuild(c);
         },
         "c:0+30 p:30+0 e:30+5"},
    };
    StepFrame();
    for (const auto& step : steps)
    {
        // Through ordinary frames, so that a change which marks nothing for rebuilding shows the old column.
        step.make();
        StepFrame();
        EXPECT_EQ(Column(*group), step.column) << step.change;
    }
}

TEST_F(LayoutGroups, EveryChangeToARowsSizesOrPresenceShowsInTheNextFrame)
{
    // Two rows of preferred height 40 in a column 300 tall that does not stretch them: the second row's centre is 60
    // below the top.
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    group->childForceExpandHeight = false;
    const Ref<RectTransform> first = AddChild(*group);
    const Ref<RectTransform> second = AddChild(*group);
    const Ref<LayoutElement> element = AddElement(*first, -1, 40);
    AddElement(*second, -1, 40);
    const auto secondRowY = [&] { return second->anchoredPosition.y; };
    StepFrame();
    ASSERT_FLOAT_EQ(secondRowY(), -60);

    const struct
    {
        const char* change;
        std::function<void()> make;
        std::function<void()> undo;
        float y;
    } changes[] = {
        {"its preferred height set", [&] { element->setPreferredHeight(90); }, [&] { element->setPreferredHeight(40); },
         -110},
        {"its min height set", [&] { element->setMinHeight(70); }, [&] { element->setMinHeight(-1); }, -90},
        // The surplus of 220 goes to the one flexible row.
        {"its flexible height set", [&] { element->setFlexibleHeight(1); }, [&] { element->setFlexibleHeight(-1); },
         -280},
        {"it ignores the layout", [&] { element->setIgnoreLayout(true); }, [&] { element->setIgnoreLayout(false); },
         -20},
        {"its element disabled", [&] { element->setEnabled(false); }, [&] { element->setEnabled(true); }, -20},
        {"the first row deactivated", [&] { first->sceneObject()->SetActive(false); },
         [&] { first->sceneObject()->SetActive(true); }, -20},
        {"a louder element added",
         [&] {
             const Ref<LayoutElement> louder = first->sceneObject()->AddComponent<LayoutElement>();
             louder->setPreferredHeight(10);
             louder->setLayoutPriority(2);
         },
         [] {}, -30},
        {"the louder element made quieter",
         [&] { first->sceneObject()->GetComponents<LayoutElement>().back()->setLayoutPriority(0); }, [] {}, -60},
        {"the first element destroyed", [&] { DestroyImmediate(element); }, [] {}, -30},
    };
    for (const auto& change : changes)
    {
        change.make();
        StepFrame();
        EXPECT_FLOAT_EQ(secondRowY(), change.y) << change.change;
        change.undo();
        StepFrame();
    }
}

/// The rows a column or a row of children is given under each of several settings, pinned as bits: a faster pass must
/// place exactly as the plain one did.
TEST_F(LayoutGroups, ColumnsAndRowsPlaceTheirChildrenToTheBitUnderEverySetting)
{
    struct Setting
    {
        const char* name;
        bool isVertical;
        std::function<void(HorizontalOrVerticalLayoutGroup&)> set;
        Vector2 size;
        const char* placed;
    };
    const auto plain = [](HorizontalOrVerticalLayoutGroup& group) {
        group.padding = {3, 5, 7, 11};
        group.spacing = 2.5f;
        group.childForceExpandWidth = false;
        group.childForceExpandHeight = false;
    };
    const Setting settings[] = {
        {"a column, surplus shared by flexibility",
         true,
         plain,
         {210.5f, 333.3f},
         "42d08000 c25509f9 434a8000 42b909f9 | "
         "41000000 c2d889f9 41200000 41480000 | "
         "40400000 c2ea09f9 00000000 00000000 | "
         "42d08000 c313d348 434a8000 4262725e | "
         "42d08000 c37a7730 434a8000 430fab38"},
        {"a column squeezed between min and preferred",
         true,
         plain,
         {90.25f, 70.7f},
         "42308000 c18694e1 42a48000 419d29c2 | "
         "41000000 c205d0cb 41200000 4109df52 | "
         "40400000 c2210cb6 00000000 00000000 | "
         "42308000 c24507fe 42a48000 414fda3c | "
         "42308000 c26be809 42a48000 3fb93104"},
        {"a column below its min",
         true,
         plain,
         {40, 20},
         "41980000 c1400000 42000000 41200000 | "
         "41000000 c1b00000 41200000 40a00000 | "
         "40400000 c1d80000 00000000 00000000 | "
         "41980000 c204999a 42000000 40e9999a | "
         "41980000 c21d3333 42000000 00000000"},
        {"a column centred, forced to expand",
         true,
         [&](HorizontalOrVerticalLayoutGroup& group) {
             plain(group);
             group.childAlignment = TextAnchor::MiddleCenter;
             group.childForceExpandWidth = true;
             group.childForceExpandHeight = true;
         },
         {123.4f, 456.7f},
         "4272cccd c24c8312 42e6cccd 42b08312 | "
         "4272cccd c305224e 42e6cccd 428d8312 | "
         "4272cccd c34823d7 42e6cccd 42690625 | "
         "4272cccd c3873916 42e6cccd 429ab646 | "
         "4272cccd c3bd54bc 42e6cccd 43061375"},
        {"a column that controls no size, lower right",
         true,
         [&](HorizontalOrVerticalLayoutGroup& group) {
             plain(group);
             group.childControlWidth = false;
             group.childControlHeight = false;
             group.childAlignment = TextAnchor::LowerRight;
         },
         {150, 400},
         "42be0000 c3580000 42c80000 42c80000 | "
         "42f88000 c38c0000 42260000 41b80000 | "
         "43008000 c3974000 42040000 41880000 | "
         "430b0000 c39f0000 41400000 41100000 | "
         "430d0000 c3b28000 41000000 42800000"},
        {"a column scaled and reversed, overlapping",
         true,
         [&](HorizontalOrVerticalLayoutGroup& group) {
             plain(group);
             group.spacing = -1.5f;
             group.childScaleWidth = true;
             group.childScaleHeight = true;
             group.reverseArrangement = true;
             group.childAlignment = TextAnchor::UpperRight;
         },
         {177.7f, 99.9f},
         "42afb333 c28c3650 4329b333 421659f2 | "
         "4327b333 c23a3fa8 41200000 41480000 | "
         "432cb333 c2273fa8 00000000 00000000 | "
         "4235b334 c209c505 4329b333 41bd38bd | "
         "42afb333 c1884a62 4329b333 41a094c3"},
        {"a row, surplus shared by flexibility",
         false,
         plain,
         {333.3f, 210.5f},
         "4244f209 c2ce8000 42b8f209 43408000 | "
         "42cdf209 c1540000 41200000 41480000 | "
         "42dcf209 c0e00000 00000000 00000000 | "
         "430d2790 c2ce8000 4261745e 43408000 | "
         "437a1174 c2ce8000 431c76b0 43408000"},
        {"a row without flexibility, middle right",
         false,
         [&](HorizontalOrVerticalLayoutGroup& group) {
             plain(group);
             group.childAlignment = TextAnchor::MiddleRight;
         },
         {500, 60},
         "428dc57c c1e00000 4307c57c 42280000 | "
         "4312457c c1e00000 41200000 41480000 | "
         "4319c57c c1e00000 00000000 00000000 | "
         "4345715f c1e00000 42a4af8b 42280000 | "
         "43b80750 c1e00000 437de2be 42280000"},
        {"a row scaled, controlling heights only",
         false,
         [&](HorizontalOrVerticalLayoutGroup& group) {
             plain(group);
             group.childControlWidth = false;
             group.childScaleWidth = true;
             group.childScaleHeight = true;
             group.childForceExpandHeight = true;
         },
         {260.1f, 80.3f},
         "42540000 c218999a 42c80000 42793334 | "
         "42fc8000 c218999a 42260000 42793334 | "
         "431dc000 c28a999a 42040000 42793334 | "
         "43318000 c1f2e667 41400000 42793334 | "
         "43410000 c218999a 41000000 42793334"},
    };
    for (const Setting& setting : settings)
    {
        const Ref<HorizontalOrVerticalLayoutGroup> group =
            setting.isVertical ? Ref<HorizontalOrVerticalLayoutGroup>(AddGroup<VerticalLayoutGroup>(setting.size))
                               : Ref<HorizontalOrVerticalLayoutGroup>(AddGroup<HorizontalLayoutGroup>(setting.size));
        setting.set(*group);
        const auto row = [&](Vector2 ownSize, Vector2 scale, float min, float preferred, float flexible) {
            const Ref<RectTransform> rect = AddChild(*group, ownSize);
            rect->setLocalScale({scale.x, scale.y, 1});
            if (min != 0 || preferred != 0 || flexible != 0)
            {
                const Ref<LayoutElement> element = rect->sceneObject()->AddComponent<LayoutElement>();
                element->setMinWidth(min * 1.25f);
                element->setMinHeight(min);
                element->setPreferredWidth(preferred * 0.8f);
                element->setPreferredHeight(preferred);
                element->setFlexibleWidth(flexible * 0.5f);
                element->setFlexibleHeight(flexible);
            }
            return rect;
        };
        const Ref<RectTransform> children[] = {
            row({100, 100}, {1, 1}, 10, 30, 1), row({41.5f, 23}, {1, 1}, 5, 12.5f, -1),
            row({33, 17}, {0.5f, 2}, 0, 0, 0),  row({12, 9}, {1.5f, 0.75f}, 7.3f, 19.1f, 0.6f),
            row({8, 64}, {1, 1}, -1, 3, 2.25f),
        };
        const auto placement = [&] {
            StepFrame();
            std::string placed;
            for (const Ref<RectTransform>& child : children)
            {
                placed += (placed.empty() ? "" : " | ") + Bits({child->anchoredPosition.x, child->anchoredPosition.y,
                                                                child->sizeDelta.x, child->sizeDelta.y});
            }
            return placed;
        };
        EXPECT_EQ(placement(), setting.placed) << setting.name;

        // A child whose one layout component is a `LayoutElement` has its sizes read from the element's fields; that
        // must place it as the look at all its components does, which a priority below every other forces without
        // changing what it asks.
        const Ref<LayoutElement> last = children[2]->sceneObject()->AddComponent<LayoutElement>();
        last->setMinWidth(2);
        last->setMinHeight(3.5f);
        last->setPreferredHeight(6.25f);
        last->setFlexibleWidth(0.75f);
        const std::string kept = placement();
        last->setLayoutPriority(std::numeric_limits<int>::min());
        EXPECT_EQ(placement(), kept) << setting.name;
        DestroyImmediate(group->sceneObject());
    }
}

/// A measurer for the older text: a line of the font size for every character, so that the height tells the text.
Vector2 MeasureALinePerCharacter(std::string_view markup, float fontSize, float)
{
    return {fontSize, fontSize * static_cast<float>(markup.size())};
}

TEST_F(LayoutGroups, ATextWhosePreferredSizeChangesMovesTheRowsAfterItInTheNextFrame)
{
    Text::SetPreferredSizeMeasurer(&MeasureALinePerCharacter);
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    group->childForceExpandHeight = false;
    const Ref<Text> text = AddChild(*group)->sceneObject()->AddComponent<Text>();
    text->setText("ab");
    text->setFontSize(10);
    const Ref<RectTransform> after = AddChild(*group);
    AddElement(*after, -1, 40);
    StepFrame();
    ASSERT_FLOAT_EQ(after->anchoredPosition.y, -40);

    text->setText("abcd");
    StepFrame();
    EXPECT_FLOAT_EQ(after->anchoredPosition.y, -60);
    text->setFontSize(5);
    StepFrame();
    EXPECT_FLOAT_EQ(after->anchoredPosition.y, -40);
    text->setEnabled(false);
    StepFrame();
    EXPECT_FLOAT_EQ(after->anchoredPosition.y, -20);
    text->setEnabled(true);
    StepFrame();
    EXPECT_FLOAT_EQ(after->anchoredPosition.y, -40);
    Text::SetPreferredSizeMeasurer(nullptr);
}

TEST_F(LayoutGroups, AnElementOrATextReadFromADocumentWhileLiveMovesTheRowsAfterItInTheNextFrame)
{
    Text::SetPreferredSizeMeasurer(&MeasureALinePerCharacter);
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    group->childForceExpandHeight = false;
    const Ref<LayoutElement> element = AddElement(*AddChild(*group), -1, 40);
    const Ref<Text> text = AddChild(*group)->sceneObject()->AddComponent<Text>();
    text->setText("ab");
    text->setFontSize(10);
    const Ref<RectTransform> after = AddChild(*group);
    AddElement(*after, -1, 40);
    StepFrame();
    // The last row's centre: 40 and 20 above it, and half its own 40.
    ASSERT_FLOAT_EQ(after->anchoredPosition.y, -80);

    Json::Overwrite(R"({"preferredHeight": 90})", *element);
    StepFrame();
    EXPECT_FLOAT_EQ(after->anchoredPosition.y, -130);
    Json::Overwrite(R"({"text": "abcd"})", *text);
    StepFrame();
    EXPECT_FLOAT_EQ(after->anchoredPosition.y, -150);
    Text::SetPreferredSizeMeasurer(nullptr);
}

/// Runs what it is given when asked for its inputs or told to place: a child that changes the column mid-pass.
class Meddler : public Behaviour, public ILayoutElement, public ILayoutController
{
    PMR_DESCRIBED;

public:
    void CalculateLayoutInputHorizontal() override { Run(onInput); }
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }
    void SetLayoutHorizontal() override { Run(onPlace); }
    void SetLayoutVertical() override { Run(onPlaceDown); }

    std::function<void()> onInput;
    std::function<void()> onPlace;
    std::function<void()> onPlaceDown;

private:
    static void Run(std::function<void()>& call)
    {
        if (const std::function<void()> once = std::exchange(call, nullptr))
        {
            once();
        }
    }
};

PMR_REFLECT(Meddler, Behaviour, ILayoutElement, ILayoutController)
{
}

TEST_F(LayoutGroups, AChildThatChangesTheColumnDuringAPassLeavesTheNextPassRight)
{
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    group->childForceExpandHeight = false;
    std::vector<Ref<RectTransform>> rows;
    for (const char* const name : {"a", "b", "c"})
    {
        rows.push_back(AddChild(*group));
        rows.back()->sceneObject()->setName(name);
        AddElement(*rows.back(), 10, 10);
    }
    const Ref<Meddler> meddler = rows[0]->sceneObject()->AddComponent<Meddler>();
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    ASSERT_EQ(Column(*group), "a:0+10 b:10+10 c:20+10");

    // Asked for its inputs, the first row destroys the next, which the walk over the rows has still to come to.
    meddler->onInput = [&] { DestroyImmediate(rows[1]->sceneObject()); };
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_EQ(Column(*group), "a:0+10 c:10+10");

    // Told to place, it deactivates the last row and brings in a new one, with an element of its own.
    meddler->onPlace = [&] {
        rows[2]->sceneObject()->SetActive(false);
        const Ref<RectTransform> d = AddChild(*group);
        d->sceneObject()->setName("d");
        AddElement(*d, 5, 5);
    };
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_EQ(Column(*group), "a:0+10 d:10+5");
}

TEST_F(LayoutGroups, AChildThatBecomesAGroupIsLaidOutInsideTheColumn)
{
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    group->childForceExpandHeight = false;
    const Ref<RectTransform> row = AddChild(*group);
    AddElement(*AddChild(*row->sceneObject()->transform()), 25, 25);
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_EQ(FromTopLeft(*row).height, 0);

    const Ref<VerticalLayoutGroup> inner = row->sceneObject()->AddComponent<VerticalLayoutGroup>();
    inner->childForceExpandHeight = false;
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_EQ(FromTopLeft(*row).height, 25);

    inner->setEnabled(false);
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(group->rectTransform());
    EXPECT_EQ(FromTopLeft(*row).height, 0);
}

TEST_F(LayoutGroups, AGridFillsFixedCellsFromItsStartCornerAlongItsStartAxis)
{
    const Ref<GridLayoutGroup> grid = AddGroup<GridLayoutGroup>({250, 200});
    grid->cellSize = {50, 40};
    grid->spacing = {10, 5};
    grid->padding = {5, 0, 5, 0};
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 5; ++i)
    {
        cells.push_back(AddChild(*grid));
    }

    // Fitted: (250 - 5 + 10) / 60 gives 4 columns, so two rows.
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(grid->rectTransform());
    ExpectBox(*cells[0], {5, 5, 50, 40}, "first");
    ExpectBox(*cells[3], {185, 5, 50, 40}, "end of the first row");
    ExpectBox(*cells[4], {5, 50, 50, 40}, "second row");
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 5 + 60 * 3 - 10) << "ceil(sqrt(5)) columns preferred";
    EXPECT_FLOAT_EQ(grid->minHeight(), 5 + 45 * 2 - 5);

    // Two fixed columns, filled down each column first from the lower right: 3 rows by 2 columns.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(grid->rectTransform());
    ExpectBox(*cells[0], {65, 95, 50, 40}, "first, at the lower right");
    ExpectBox(*cells[2], {65, 5, 50, 40}, "top of the right column");
    ExpectBox(*cells[4], {5, 50, 50, 40}, "last");
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 5 + 60 * 2 - 10);
    EXPECT_FLOAT_EQ(grid->minHeight(), 5 + 45 * 3 - 5);

    // Centred: the 110 by 130 block in the middle of the space left by the padding.
    grid->childAlignment = TextAnchor::MiddleCenter;
    grid->constraintCount = 0; // taken as 1
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(grid->rectTransform());
    // One column of five rows: 50 by 220 of cells.
    ExpectBox(*cells[0], {5 + (250 - 55) * 0.5f, 5 + (200 - 225) * 0.5f + 180, 50, 40}, "one column");
}

TEST_F(LayoutGroups, AFlexibleGridWithCellsTooSmallToCountKeepsItsCountsInRange)
{
    // Cells of no size fit without end along an axis, and tiny ones more times than a count holds.
    for (const Vector2 cell : {Vector2{0, 0}, Vector2{1e-9f, 1e-9f}})
    {
        const Ref<GridLayoutGroup> grid = AddGroup<GridLayoutGroup>({250, 200});
        grid->cellSize = cell;
        grid->spacing = {0, 0};
        grid->startCorner = GridLayoutGroup::Corner::LowerRight;
        std::vector<Ref<RectTransform>> cells;
        for (int i = 0; i < 3; ++i)
        {
            cells.push_back(AddChild(*grid));
        }
        CanvasUpdateRegistry::ForceRebuildLayoutImmediate(grid->rectTransform());
        // All three in one row, placed from the right.
        EXPECT_FLOAT_EQ(grid->minHeight(), cell.y) << cell.x;
        EXPECT_LT(FromTopLeft(*cells[0]).left, 250.0f) << cell.x;
        EXPECT_GE(FromTopLeft(*cells[0]).left, FromTopLeft(*cells[2]).left) << cell.x;
        grid->sceneObject()->SetActive(false);
    }
}

/// Records what it is told, and whether the layout queue was being worked through.
class Recorder : public Behaviour, public ILayoutController, public ICanvasElement
{
    PMR_DESCRIBED;

public:
    void SetLayoutHorizontal() override { heard.push_back(CanvasUpdateRegistry::IsRebuildingLayout() ? "H*" : "H"); }
    void SetLayoutVertical() override { heard.push_back("V"); }
    void Rebuild(CanvasUpdate stage) override
    {
        if (raises)
        {
            raises = false;
            throw std::runtime_error("rebuild failed");
        }
        heard.push_back(std::to_string(static_cast<int>(stage)));
    }
    void GraphicUpdateComplete() override { heard.push_back("done"); }

    std::vector<std::string> heard;
    bool raises = false;
};

PMR_REFLECT(Recorder, Behaviour, ILayoutController, ICanvasElement)
{
}

TEST_F(LayoutGroups, TheQueueRebuildsTheOutermostGroupOnceThenRunsTheRenderStages)
{
    const Ref<VerticalLayoutGroup> outer = AddGroup<VerticalLayoutGroup>({100, 200});
    outer->childForceExpandHeight = false;
    const Ref<RectTransform> row = AddChild(*outer);
    const Ref<HorizontalLayoutGroup> inner = row->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    inner->childForceExpandHeight = false;
    const Ref<RectTransform> leaf = AddChild(*inner);
    AddElement(*leaf, 0, 30);
    const Ref<Recorder> recorder = leaf->sceneObject()->AddComponent<Recorder>();
    Canvas::ForceUpdateCanvases();
    recorder->heard.clear();

    CanvasUpdateRegistry::MarkLayoutForRebuild(leaf);
    CanvasUpdateRegistry::MarkLayoutForRebuild(row);
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(recorder);
    EXPECT_FALSE(CanvasUpdateRegistry::IsRebuildingLayout());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"H*", "V", "3", "4", "done"}));
    // The inner row took its preferred height from its leaf inside the outer column.
    ExpectBox(*row, {0, 0, 100, 30}, "row");

    recorder->heard.clear();
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(recorder->heard.empty()) << "both queues are empty after an update";
}

TEST_F(LayoutGroups, AnUpdateThatRaisesLeavesTheQueuesFreeForTheNext)
{
    const Ref<RectTransform> leaf = AddChild(*AddGroup<VerticalLayoutGroup>({100, 200}));
    const Ref<Recorder> recorder = leaf->sceneObject()->AddComponent<Recorder>();
    Canvas::ForceUpdateCanvases();
    recorder->heard.clear();

    recorder->raises = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(recorder);
    EXPECT_THROW(Canvas::ForceUpdateCanvases(), std::runtime_error);
    EXPECT_FALSE(CanvasUpdateRegistry::IsRebuildingGraphics());

    CanvasUpdateRegistry::MarkLayoutForRebuild(leaf);
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(recorder);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"H*", "V", "3", "4", "done"}));
}

TEST_F(LayoutGroups, ASteadyColumnIsNotLaidOutAgainNorIsARowGivenTheSameSizes)
{
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    const Ref<RectTransform> row = AddChild(*group);
    const Ref<LayoutElement> element = AddElement(*row, 10, 40, 1);
    const Ref<Recorder> recorder = row->sceneObject()->AddComponent<Recorder>();
    StepFrames(2);
    recorder->heard.clear();
    {
        const AllocationCounter allocations;
        StepFrames(3);
        EXPECT_EQ(allocations.count(), 0u);
    }
    element->setMinHeight(10);
    element->setPreferredHeight(40);
    element->setFlexibleHeight(1);
    element->setIgnoreLayout(false);
    element->setLayoutPriority(1);
    row->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(LayoutGroups, AChangeMadeAfterTheColumnIsPlacedShowsInTheNextFrame)
{
    const Ref<VerticalLayoutGroup> group = AddGroup<VerticalLayoutGroup>({100, 300});
    group->childForceExpandHeight = false;
    const Ref<RectTransform> first = AddChild(*group);
    const Ref<RectTransform> second = AddChild(*group);
    const Ref<LayoutElement> element = AddElement(*first, -1, 40);
    AddElement(*second, -1, 40);
    // Told to place its own children once the column has placed its rows, which is too late for this pass.
    const Ref<Meddler> meddler = second->sceneObject()->AddComponent<Meddler>();
    StepFrame();
    ASSERT_FLOAT_EQ(second->anchoredPosition.y, -60);

    const struct
    {
        const char* change;
        std::function<void()> make;
        float y;
    } changes[] = {
        {"a row's size set", [&] { element->setPreferredHeight(90); }, -110},
        {"a row deactivated", [&] { first->sceneObject()->SetActive(false); }, -20},
        {"a row activated", [&] { first->sceneObject()->SetActive(true); }, -110},
    };
    for (const auto& change : changes)
    {
        meddler->onPlaceDown = change.make;
        CanvasUpdateRegistry::MarkLayoutForRebuild(group->rectTransform());
        StepFrames(2);
        EXPECT_FLOAT_EQ(second->anchoredPosition.y, change.y) << change.change;
    }
}

/// A column keeps its children's inputs from one pass to the next while nothing they come from has changed. Two columns
/// are given the same random changes, and before each pass the second is made to work its inputs out again (a child
/// added and taken away changes its structure and nothing else): the two must place their rows to the bit alike.
TEST_F(LayoutGroups, AColumnThatKeepsItsInputsPlacesItsRowsAsOneThatWorksThemOutAgain)
{
    constexpr int k_Rows = 12;
    struct Side
    {
        Ref<VerticalLayoutGroup> group;
        std::vector<Ref<RectTransform>> rows;
        std::vector<Ref<LayoutElement>> elements;
    };
    Side sides[2];
    for (Side& side : sides)
    {
        side.group = AddGroup<VerticalLayoutGroup>({300, 500});
        for (int i = 0; i < k_Rows; ++i)
        {
            side.rows.push_back(AddChild(*side.group, {40, 30}));
            side.elements.push_back(AddElement(*side.rows.back(), static_cast<float>(10 + i % 4),
                                               static_cast<float>(20 + i % 3), i % 2 == 0 ? 1.0f : -1.0f));
        }
    }
    const float values[] = {-1.0f, 0.0f, -0.0f, 0.5f, 7.25f, 40.0f, 333.0f};
    const char* const fields[] = {"minWidth",        "minHeight",     "preferredWidth",
                                  "preferredHeight", "flexibleWidth", "flexibleHeight"};
    using Setter = void (LayoutElement::*)(float);
    const Setter setters[] = {&LayoutElement::setMinWidth,       &LayoutElement::setMinHeight,
                              &LayoutElement::setPreferredWidth, &LayoutElement::setPreferredHeight,
                              &LayoutElement::setFlexibleWidth,  &LayoutElement::setFlexibleHeight};
    std::mt19937 random(27);
    const auto pick = [&random](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const auto placed = [](const Side& side) {
        const VerticalLayoutGroup& group = *side.group;
        std::string text = Bits({group.minWidth(), group.preferredWidth(), group.flexibleWidth(), group.minHeight(),
                                 group.preferredHeight(), group.flexibleHeight()});
        for (const Ref<RectTransform>& row : side.rows)
        {
            text +=
                " | " + Bits({row->anchorMin.x, row->anchorMin.y, row->anchorMax.x, row->anchorMax.y, row->sizeDelta.x,
                              row->sizeDelta.y, row->anchoredPosition.x, row->anchoredPosition.y});
        }
        return text;
    };
    for (int step = 0; step < 400; ++step)
    {
        const int change = pick(12);
        const int row = pick(k_Rows);
        const float value = values[pick(7)];
        const int field = pick(6);
        const RectOffset padding = {pick(3), pick(3), pick(5), pick(2)};
        const int sibling = pick(k_Rows);
        for (Side& side : sides)
        {
            LayoutElement& element = *side.elements[static_cast<std::size_t>(row)];
            VerticalLayoutGroup& group = *side.group;
            switch (change)
            {
            case 0:
                (element.*setters[field])(value);
                break;
            case 1:
                SetField(side.elements[static_cast<std::size_t>(row)], fields[field], value);
                break;
            case 2:
                group.spacing = value;
                break;
            case 3:
                group.padding = padding;
                break;
            case 4:
                (field % 2 == 0 ? group.childForceExpandHeight : group.childForceExpandWidth) ^= true;
                if (field == 5)
                {
                    group.childControlWidth ^= true;
                }
                break;
            case 5:
                group.rectTransform()->sizeDelta = {280.0f + value, 450.0f + value};
                break;
            case 6:
                side.rows[static_cast<std::size_t>(row)]->sceneObject()->SetActive(
                    !side.rows[static_cast<std::size_t>(row)]->sceneObject()->activeSelf());
                break;
            case 7:
                element.setEnabled(!element.enabled());
                break;
            case 8:
                element.setIgnoreLayout(!element.ignoreLayout());
                break;
            case 9:
                side.rows[static_cast<std::size_t>(row)]->SetSiblingIndex(sibling);
                break;
            case 10:
            {
                // Replaced by one that differs only in its sizes on one axis.
                const Ref<LayoutElement> replaced = side.elements[static_cast<std::size_t>(row)];
                DestroyImmediate(replaced);
                side.elements[static_cast<std::size_t>(row)] =
                    AddElement(*side.rows[static_cast<std::size_t>(row)], value, value + 5.0f, value);
                break;
            }
            default:
                break;
            }
        }
        DestroyImmediate(AddChild(*sides[1].group)->sceneObject());
        for (const Side& side : sides)
        {
            CanvasUpdateRegistry::ForceRebuildLayoutImmediate(side.group->rectTransform());
        }
        ASSERT_EQ(placed(sides[0]), placed(sides[1])) << "step " << step << ", change " << change;
    }
}

/// A text remembers that its last mark found no layout to queue; a group that comes to its parent, or a column it is
/// moved into, must still be marked by its next change.
TEST_F(LayoutGroups, ATextWhoseMarksFoundNoLayoutMarksTheColumnItComesToBe)
{
    Text::SetPreferredSizeMeasurer(&MeasureALinePerCharacter);
    const Ref<RectTransform> holder = AddChild(*canvas, {100, 300});
    const Ref<Text> text = AddChild(*holder)->sceneObject()->AddComponent<Text>();
    text->setFontSize(10);
    text->setText("ab");
    text->setText("abc");
    StepFrame();

    const Ref<VerticalLayoutGroup> group = holder->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    const Ref<RectTransform> after = AddChild(*group);
    AddElement(*after, -1, 40);
    StepFrame();
    ASSERT_FLOAT_EQ(after->anchoredPosition.y, -50);
    text->setText("abcd");
    StepFrame();
    EXPECT_FLOAT_EQ(after->anchoredPosition.y, -60);

    // A row below the text in the column, which its next change must move down.
    const auto expectTheRowBelowMoves = [&text](VerticalLayoutGroup& column) {
        column.childForceExpandHeight = false;
        const Ref<RectTransform> below = AddChild(column);
        AddElement(*below, -1, 40);
        StepFrame();
        ASSERT_FLOAT_EQ(below->anchoredPosition.y, -40);
        text->setText("abcd");
        StepFrame();
        EXPECT_FLOAT_EQ(below->anchoredPosition.y, -60);
    };
    // Under a plain transform, where its marks find nothing; then into another column, which tells nothing the text's
    // own object or a rectangle parent of it would count.
    const Ref<SceneObject> plain = SceneObject::Create("Plain", canvas->transform());
    text->transform()->SetParent(plain->transform(), false);
    text->setText("a");
    text->setText("ab");
    const Ref<VerticalLayoutGroup> other = AddGroup<VerticalLayoutGroup>({100, 300});
    text->transform()->SetParent(other->transform(), false);
    expectTheRowBelowMoves(*other);

    // Under a plain transform again, which becomes a column: the rect transform that replaces it tells the text
    // nothing, and only the parent's object counts the change.
    const Ref<SceneObject> becoming = SceneObject::Create("Becoming", canvas->transform());
    text->transform()->SetParent(becoming->transform(), false);
    text->setText("a");
    text->setText("ab");
    const Ref<VerticalLayoutGroup> column = becoming->AddComponent<VerticalLayoutGroup>();
    column->rectTransform()->sizeDelta = {100, 300};
    expectTheRowBelowMoves(*column);
    Text::SetPreferredSizeMeasurer(nullptr);
}

} // namespace
} // namespace Engine
