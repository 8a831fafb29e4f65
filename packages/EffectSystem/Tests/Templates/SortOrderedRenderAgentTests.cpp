/*
 * Checks how sort agents hand out drawing orders below a root canvas, and how graphics that lie
 * over an interface effect get agents of their own. Root, refresh flag and current interface
 * effect are static, so they outlive a test; the fixture sets a new root each time. A reorder is
 * only requested by ReorderAll and carried out in the next frame.
 */
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Templates/SortOrderedRenderAgent.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SortingLayer.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;

struct SortAgents : testing::Test
{
    SortAgents()
    {
        rootCanvas = root->AddComponent<Canvas>();
        rootCanvas->sortingOrder = 10;
        rootCanvas->sortingLayerName = "Default";
        SortOrderedRenderAgent::SetRoot(root);
        rootRenderer = SceneObject::Create("RootPart", root->transform())->AddComponent<MeshRenderer>();
    }

    Ref<SortOrderedRenderAgent> AddAgent(const char* name, bool isUI) const
    {
        // The agent is added to an inactive object so that isUI is set before it first wakes.
        // Waking as an interface agent gives the object its canvas, which the tests read without
        // adding one.
        const auto agent = AddAsleep<SortOrderedRenderAgent>(name);
        agent->transform()->SetParent(root->transform());
        agent->isUI = isUI;
        agent->sceneObject()->SetActive(true);
        return agent;
    }

    Ref<SceneObject> root = SceneObject::Create("UIRoot");
    Ref<Canvas> rootCanvas;
    Ref<MeshRenderer> rootRenderer;
};

TEST_F(SortAgents, HandOutConsecutiveOrdersInHierarchyOrderOncePerFrame)
{
    const auto panel = AddAgent("Panel", true);
    const auto effect = AddAgent("Effect", false);
    const auto spark = SceneObject::Create("Spark", effect->transform())->AddComponent<MeshRenderer>();
    const auto panelCanvas = panel->GetComponent<Canvas>();
    ASSERT_NE(panelCanvas, nullptr);

    // Two requests in one frame must lead to one pass. Counting starts at the root canvas's 10 and
    // goes up by one per agent, so panel and effect get 11 and 12, and renderers take the order of
    // their nearest agent.
    SortOrderedRenderAgent::ReorderAll();
    SortOrderedRenderAgent::ReorderAll();
    StepFrame();
    EXPECT_FALSE(SortOrderedRenderAgent::refreshAllFlag());
    EXPECT_EQ(root->GetComponent<SortOrderedRenderAgent>()->order, 10);
    EXPECT_EQ(panel->order, 11);
    EXPECT_TRUE(panelCanvas->overrideSorting);
    EXPECT_EQ(panelCanvas->sortingOrder, 11);
    EXPECT_EQ(effect->order, 12);
    EXPECT_EQ(spark->sortingOrder, 12); // its own agent came later than the root's
    EXPECT_EQ(rootRenderer->sortingOrder, 10);

    // One request, one reorder: a later change waits for the next request.
    rootCanvas->sortingOrder = 20;
    StepFrame();
    // A second pass would have made this 21.
    EXPECT_EQ(panel->order, 11);
}

TEST_F(SortAgents, WithoutARootCanvasARequestOnlyClearsTheFlag)
{
    const auto panel = AddAgent("Panel", true);
    // Without the canvas there is no order to start from, so the agents keep 0, but the request
    // must not stay pending.
    DestroyImmediate(rootCanvas);
    SortOrderedRenderAgent::ReorderAll();
    StepFrame();
    EXPECT_FALSE(SortOrderedRenderAgent::refreshAllFlag());
    EXPECT_EQ(panel->order, 0);
    EXPECT_FALSE(panel->GetComponent<Canvas>()->overrideSorting);
}

TEST_F(SortAgents, GraphicsOverAnInterfaceEffectGetAgentsButNotThoseAtItsDepth)
{
    // The effect hangs under a panel graphic; two panels follow in drawing order, one over the effect's point.
    const auto under = SceneObject::Create("Under", root->transform());
    under->AddComponent<RectTransform>()->sizeDelta = {200, 200};
    under->AddComponent<Graphic>();
    const auto effect = SceneObject::Create("Effect", under->transform());
    effect->transform()->setPosition({960, 540, 0});
    const auto over = SceneObject::Create("Over", root->transform());
    over->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    over->AddComponent<Graphic>();
    const auto aside = SceneObject::Create("Aside", root->transform());
    const auto asideArea = aside->AddComponent<RectTransform>();
    asideArea->sizeDelta = {10, 10};
    asideArea->setPosition({10, 10, 0});
    aside->AddComponent<Graphic>();
    // This has to come before the check, which compares the graphics' laid-out areas with the
    // effect's point.
    StepFrame(); // the canvas lays itself out over the screen

    // An effect holder's agent makes it the current interface effect.
    effect->AddComponent<EffectObjectBehavoiur>();
    effect->AddComponent<SortOrderedRenderAgent>();
    EXPECT_EQ(SortOrderedRenderAgent::CurUIEffectObj(), effect);
    // Gives agents to graphics that cover the effect's point and are drawn after the graphic it
    // hangs under. Under contains the point but is that graphic; Aside is drawn later but lies
    // elsewhere.
    SortOrderedRenderAgent::CheckUIEffectPosCoverUI();
    EXPECT_NE(over->GetComponent<SortOrderedRenderAgent>(), nullptr);
    EXPECT_EQ(under->GetComponent<SortOrderedRenderAgent>(), nullptr); // at the parent's depth
    EXPECT_EQ(aside->GetComponent<SortOrderedRenderAgent>(), nullptr); // not over the point
    EXPECT_FALSE(SortOrderedRenderAgent::refreshAllFlag());

    std::vector<Ref<Graphic>> found;
    // The last argument is a depth that a graphic must exceed. Under has depth 0, so -1 lets both
    // through in drawing order, and 0 leaves just Over.
    SortOrderedRenderAgent::GetRaycastGraphic(*rootCanvas, nullptr, {960, 540}, found, -1);
    EXPECT_THAT(found, testing::ElementsAre(under->GetComponent<Graphic>(), over->GetComponent<Graphic>()));
    found.clear();
    SortOrderedRenderAgent::GetRaycastGraphic(*rootCanvas, nullptr, {960, 540}, found, 0);
    EXPECT_THAT(found, testing::ElementsAre(over->GetComponent<Graphic>()));
}

} // namespace
} // namespace Palomir::EffectSystem
