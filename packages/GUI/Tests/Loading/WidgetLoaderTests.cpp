/*
 * Checks the life of a widget load: an id is given, the template arrives, a callback instantiates
 * it, and the widget holds the asset handle until it is destroyed. The fixture packs two window
 * templates and supplies a callback that collects widgets and arguments in order of delivery.
 * Pending loads are watched through a static count, and released content through the number of
 * bundles in use.
 */
#include "FacadeSupport/GameContent.h"
#include "GUI/Runtime/Loading/PmrWidgetLoader.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "GUI/Tests/Widgets/WidgetStage.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::WidgetTests
{

using namespace TestSupport;
using testing::ElementsAre;

constexpr const char* k_BagPath = "UI/Bag.prefab";
constexpr const char* k_ShopPath = "UI/Shop.prefab";

/// Packed window templates, and a callback that instantiates what it is given under a root.
struct WidgetLoads : testing::Test
{
    WidgetLoads()
    {
        for (const char* path : {k_BagPath, k_ShopPath})
        {
            // Compares pointers, not text, which works because the loop runs over the same two
            // constants.
            const Ref<SceneObject> window = SceneObject::Create(path == k_BagPath ? "Bag" : "Shop");
            RectTransform::Of(*window->transform());
            window->AddComponent<PmrWidgetBehaviour>();
            content.AddObject(path, window);
        }
        // Comes after both templates have been added, so both are part of the launched content.
        content.Launch();
    }

    // The callback captures the fixture and appends one argument and one widget per delivery, so
    // equal indexes in the two vectors belong together. Failed instantiation would append a null
    // widget.
    PmrWidgetLoadRequest::LoadCallback Instantiating()
    {
        return [this](Ref<PmrWidgetLoadRequest> request) {
            arguments.push_back(request->onLoadArg);
            widgets.push_back(request->Instantiate(root->transform(), false));
            if (instantiateTwice)
            {
                EXPECT_FALSE(request->Instantiate(root->transform(), false)) << "one handle, one owner";
            }
        };
    }

    // Declared first, so it is built before the loader and outlives it and the widgets.
    GameContent content;
    Ref<PmrWidgetLoaderService> loader = New<PmrWidgetLoaderService>();
    Ref<SceneObject> root = SceneObject::Create("Root");
    std::vector<Ref<PmrWidgetBase>> widgets;
    std::vector<Ref<Object>> arguments;
    bool instantiateTwice = false;
};

TEST_F(WidgetLoads, PendingLoadsTakeIdsAndTheirWidgetsReleaseTheHandleOnce)
{
    const Ref<Object> argument = New<Object>();
    instantiateTwice = true;
    // Ids start at 1 for a new loader, which leaves 0 free to mean that nothing is pending.
    EXPECT_EQ(loader->LoadWidget(k_BagPath, Instantiating(), argument, 0), 1u);
    EXPECT_EQ(loader->LoadWidget(k_ShopPath, Instantiating(), nullptr, 5), 2u);
    EXPECT_EQ(PmrWidgetLoadRequest::GetLoadings(), 2);
    // Neither callback has run inside its call; both wait for the frame.
    EXPECT_TRUE(widgets.empty());

    StepFrame();
    EXPECT_EQ(PmrWidgetLoadRequest::GetLoadings(), 0);
    ASSERT_EQ(widgets.size(), 2u);
    // The higher priority arrives first.
    EXPECT_THAT(arguments, ElementsAre(nullptr, argument));
    for (const Ref<PmrWidgetBase>& widget : widgets)
    {
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->transform()->parent(), root->transform());
        EXPECT_TRUE(widget->assetHandleHolder->target());
    }
    // The shop was requested second but with priority 5 against 0, so it is at index 0.
    EXPECT_EQ(widgets[0]->sceneObject()->name(), "Shop(Clone)");

    // A template in memory already is delivered within the call, without an id.
    EXPECT_EQ(loader->LoadWidget(k_BagPath, Instantiating(), nullptr, 0), 0u);
    // No frame was stepped since the call, so the widget was made within it.
    ASSERT_EQ(widgets.size(), 3u);
    EXPECT_EQ(PmrWidgetLoadRequest::GetLoadings(), 0);

    for (const Ref<PmrWidgetBase>& widget : widgets)
    {
        Destroy(widget->sceneObject());
    }
    // Releasing the handles takes effect with this frame. A count of 0 also shows that the refused
    // second Instantiate left no handle behind.
    StepFrame();
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

TEST_F(WidgetLoads, CancelledLoadsNeverCallBackAndReleaseTheirHandles)
{
    const std::uint32_t first = loader->LoadWidget(k_BagPath, Instantiating(), nullptr, 0);
    // Two loads of one path stay separate requests with ids of their own.
    const std::uint32_t second = loader->LoadWidget(k_BagPath, Instantiating(), nullptr, 0);
    const std::uint32_t shop = loader->LoadWidget(k_ShopPath, Instantiating(), nullptr, 0);
    EXPECT_NE(first, second);
    // Cancelling by path removes both bag loads, taking the count from 3 to 1.
    loader->CancelLoad(k_BagPath);
    EXPECT_EQ(PmrWidgetLoadRequest::GetLoadings(), 1);
    loader->CancelLoad(shop);
    // Cancelling an id twice, or the id 0, changes nothing; the count stays at 0 and does not drop
    // below it.
    loader->CancelLoad(shop);
    loader->CancelLoad(0);
    EXPECT_EQ(PmrWidgetLoadRequest::GetLoadings(), 0);
    // Gives a cancelled load time to arrive, so that a late callback would show up.
    StepFrames(2);
    EXPECT_TRUE(widgets.empty());
    EXPECT_EQ(GameContent::CountBundlesInUse(), 0);
}

TEST_F(WidgetLoads, ACallbackThatDoesNotInstantiateKeepsTheTemplateLoaded)
{
    int deliveries = 0;
    // The callback lets go of the request without making a widget, so no owner takes the handle
    // and the bundle stays in use.
    loader->LoadWidget(k_BagPath, [&](Ref<PmrWidgetLoadRequest> request) { ++deliveries; }, nullptr, 0);
    StepFrame();
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(GameContent::CountBundlesInUse(), 1);
}

TEST_F(WidgetLoads, AFailedLoadIsDeliveredWithoutAWidget)
{
    int deliveries = 0;
    loader->LoadWidget(
        "UI/Missing.prefab",
        [&](Ref<PmrWidgetLoadRequest> request) {
            ++deliveries;
            // With no template loaded, Instantiate returns null, so the null parent is not a
            // problem here.
            EXPECT_FALSE(request->Instantiate(nullptr, false));
        },
        nullptr, 0);
    StepFrames(2);
    // Without this count the check inside the callback could be skipped unnoticed.
    EXPECT_EQ(deliveries, 1);
}

} // namespace Palomir::WidgetTests
