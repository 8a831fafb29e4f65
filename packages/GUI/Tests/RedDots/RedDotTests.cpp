/*
 * Checks counts from the service that stores them up to the badges, groups and nodes that show
 * them. Setting a count walks the listeners of its key in order, and each listener's answer
 * decides whether it stays listed. The service tests make a service of their own, while the badge
 * tests use the one held by the locator, which their fixture renews for each test. Nodes do not
 * touch that service here: they bind and fetch counts through static hooks, which are installed
 * for one test and cleared after it.
 */
#include "Base/Errors.h"
#include "GUI/Runtime/DataBinding/PmrDataSourceServiceLocator.h"
#include "GUI/Runtime/RedDots/DefaultRedDotDataService.h"
#include "GUI/Runtime/RedDots/PmrRedDotGroupBehaviour.h"
#include "GUI/Runtime/RedDots/RedDotNodeCompoment.h"
#include "GUI/Tests/Widgets/WidgetStage.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Palomir
{
namespace
{

/// Writes down each count it hears under its name, and answers as told.
struct RecordingListener : IRedDotDataEventListener
{
    RecordingListener(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
    bool Refresh(std::int32_t value) override
    {
        heard.push_back(name + std::to_string(value));
        // False asks the service to drop this listener; the service does so only after the walk,
        // so the others still hear the count.
        return isAlive;
    }
    Ref<Object> targetObject() const override { return nullptr; }

    // Shared by the listeners of a test, so that one list shows the order across them. The vector
    // must outlive each call to Refresh.
    std::vector<std::string>& heard;
    std::string name;
    bool isAlive = true;
};

TEST(RedDotService, EverySetReachesTheKeysListenersInOrderAndDropsTheGoneOnes)
{
    const Ref<DefaultRedDotDataService> service = New<DefaultRedDotDataService>();
    std::vector<std::string> heard;
    const auto a = New<RecordingListener>(heard, "a");
    const auto b = New<RecordingListener>(heard, "b");
    EXPECT_EQ(service->Get("mail"), 0);
    service->Listen("mail", a);
    service->Listen("mail", b);
    // The service keeps repeated entries: the list is now a, b, a, and a hears each count twice.
    service->Listen("mail", a);
    service->Listen("shop", b);
    service->Set("mail", 2);
    service->Set("mail", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2", "a2", "a2", "b2", "a2"})) << "no comparison, no dedup";
    EXPECT_EQ(service->Get("mail"), 2);

    heard.clear();
    // Takes away only the first entry of a, leaving b, a. That is why b is heard before a next.
    service->UnListen("mail", a);
    b->isAlive = false;
    service->Set("mail", 3);
    EXPECT_EQ(heard, (std::vector<std::string>{"b3", "a3"}));
    EXPECT_EQ(service->redDotEvents().At("mail").size(), 1u) << "b is dropped after the walk";
    EXPECT_EQ(service->redDotEvents().At("shop").size(), 1u) << "only under the key that was set";

    // Forgets the counts but not the listeners, so the entry of a that is left still hears the
    // next one.
    service->Clear();
    EXPECT_EQ(service->Get("mail"), 0);
    EXPECT_TRUE(service->redDots().empty());
    heard.clear();
    service->Set("mail", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1"})) << "the listeners stay";
    // A key nobody listened under must be accepted quietly; an exception here would fail the test.
    service->UnListen("nothing", a);
}

TEST(RedDotService, AListenerMayListenUnderNewKeysWhileItRefreshes)
{
    const Ref<DefaultRedDotDataService> service = New<DefaultRedDotDataService>();
    std::vector<std::string> heard;
    const auto last = New<RecordingListener>(heard, "last");
    struct Growing : RecordingListener
    {
        using RecordingListener::RecordingListener;
        bool Refresh(std::int32_t value) override
        {
            // Enough new keys to make the map grow under the walk.
            for (int i = 0; i < 64; ++i)
            {
                // Adding keys can move the lists inside the map, so a walk that held on to the
                // list of "mail" by reference would go on reading memory that has been given up.
                owner->Listen("key" + std::to_string(i), Ref<IRedDotDataEventListener>(this));
            }
            RecordingListener::Refresh(value);
            // Asks to be dropped after the map has grown, so the removal, too, must find the list
            // where it is now.
            return false;
        }
        // A plain pointer that owns nothing; the service has to be alive whenever this listener
        // refreshes.
        DefaultRedDotDataService* owner = nullptr;
    };
    const auto growing = New<Growing>(heard, "growing");
    growing->owner = service.Get();
    service->Listen("mail", growing);
    service->Listen("mail", last);
    service->Set("mail", 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"growing5", "last5"}));
    EXPECT_EQ(service->redDotEvents().At("mail").size(), 1u);
    // The key "mail" and the 64 new ones.
    EXPECT_EQ(service->redDotEvents().size(), 65u);
}

TEST(RedDotService, AListenerThatUnlistensWhileItRefreshesSkipsNoOther)
{
    const Ref<DefaultRedDotDataService> service = New<DefaultRedDotDataService>();
    std::vector<std::string> heard;
    struct Leaving : RecordingListener
    {
        using RecordingListener::RecordingListener;
        bool Refresh(std::int32_t value) override
        {
            // Recorded before leaving, so that its own call shows up in the list once.
            RecordingListener::Refresh(value);
            owner->UnListen("mail", Ref<IRedDotDataEventListener>(this));
            if (alsoDrop)
            {
                owner->UnListen("mail", alsoDrop);
            }
            // Answering true after it has left must not bring it back: the answer can only keep an
            // entry that is still there.
            return true;
        }
        DefaultRedDotDataService* owner = nullptr;
        Ref<IRedDotDataEventListener> alsoDrop;
    };
    const auto leaving = New<Leaving>(heard, "leaving");
    leaving->owner = service.Get();
    const auto next = New<RecordingListener>(heard, "next");
    const auto dropped = New<RecordingListener>(heard, "dropped");
    const auto last = New<RecordingListener>(heard, "last");
    leaving->alsoDrop = dropped;
    // The order matters. Removing entries 0 and 2 during the first call moves "next" to index 0
    // and "last" to index 1, so a walk that simply went on with index 1 would hear "last" and miss
    // "next".
    service->Listen("mail", leaving);
    service->Listen("mail", next);
    service->Listen("mail", dropped);
    service->Listen("mail", last);
    service->Set("mail", 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"leaving4", "next4", "last4"}))
        << "the one that left is not heard again, the one dropped before its turn is skipped, and no other is";
    // The two that remain are "next" and "last"; the second count below confirms it.
    EXPECT_EQ(service->redDotEvents().At("mail").size(), 2u);

    heard.clear();
    service->Set("mail", 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"next5", "last5"}));
}

struct RedDots : testing::Test
{
    // Makes fresh services for each test, so that counts and listeners under a key such as "mail"
    // do not carry over from the test before.
    RedDots() { PmrDataSourceServiceLocator::InitializeDefaultDataSources(); }

    /// A badge on an active object, set up as authored.
    static Ref<PmrRedDot> AddBadge(const std::string& name, RedDotType type, const Ref<Transform>& parent = nullptr)
    {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        // Inactive until its fields are set, so that whatever runs on activation finds the type,
        // the id and the label in place.
        object->SetActive(false);
        const Ref<PmrRedDot> badge = object->AddComponent<PmrRedDot>();
        badge->redDotType = type;
        badge->redDotId = name;
        badge->redDotValueText = object->AddComponent<Text>();
        // A marker that shows whether the badge has ever written its label.
        badge->redDotValueText->text = "authored";
        object->SetActive(true);
        return badge;
    }

    // Asks the locator at each call instead of keeping the service, since one test replaces it
    // halfway.
    static Ref<IRedDotDataService> service() { return PmrDataSourceServiceLocator::redDotDataService(); }
};

TEST_F(RedDots, ANumberBadgeShowsItsCountAboveOneAndHidesAtZero)
{
    const Ref<PmrRedDot> badge = AddBadge("mail", RedDotType::Number);
    const Ref<Transform> shown = badge->transform();
    badge->ListenRedDotData();
    // Unlike the service, which takes repeated entries, a badge that already listens adds no
    // second one.
    badge->ListenRedDotData();
    EXPECT_EQ(service()->redDotEvents().At("mail").size(), 1u);
    struct Step
    {
        int count;
        const char* label;
        Vector3 scale;
    };
    // A count of 1 shows the bare dot, and a larger one adds the number. 0 scales the badge to
    // nothing and empties the label, and 12 then checks that a hidden badge comes back.
    const Step steps[] = {
        {1, "", Vector3::one}, {5, "5", Vector3::one}, {0, "", Vector3::zero}, {12, "12", Vector3::one}};
    for (const Step& step : steps)
    {
        service()->Set("mail", step.count);
        EXPECT_EQ(badge->redDotValueText->text, step.label) << step.count;
        EXPECT_EQ(shown->localScale(), step.scale) << step.count;
        EXPECT_EQ(badge->redDotNum, step.count);
    }
    badge->UnListenRedDotData();
    // No longer heard, so the badge keeps the 12 from the last step.
    service()->Set("mail", 3);
    EXPECT_EQ(badge->redDotNum, 12);
}

TEST_F(RedDots, TheFirstCountIsShownEvenAtZeroSoABadgeAuthoredVisibleHides)
{
    const Ref<PmrRedDot> badge = AddBadge("mail", RedDotType::Simple);
    EXPECT_EQ(badge->transform()->localScale(), Vector3::one);
    // No count was set, so the service answers 0, which is also what a new badge starts from.
    // Comparing the two alone would find no change and leave the badge visible; the first count
    // has to be applied regardless.
    badge->Refresh();
    EXPECT_EQ(badge->transform()->localScale(), Vector3::zero);
    EXPECT_EQ(badge->redDotValueText->text, "authored") << "a simple badge leaves its label";

    // The position kind hides once, by its offset, however often it is told.
    const Ref<PmrRedDot> parked = AddBadge("shop", RedDotType::Simple);
    parked->hideType = HideType::position;
    parked->SetRedDotNum(0);
    // Were the offset subtracted again, the badge would lie twice as far out, and showing it once
    // would not bring it back to zero.
    parked->SetRedDotNum(0);
    EXPECT_EQ(parked->transform()->localPosition(), -GUIVisibleModule::OUT_OF_VIEW_3D);
    parked->SetRedDotNum(2);
    EXPECT_EQ(parked->transform()->localPosition(), Vector3::zero);
}

TEST_F(RedDots, ABadgeStopsHearingTheKeyItListenedUnderWhenItsKeyChangesFirst)
{
    // A reused list cell: its key is changed, then it listens anew.
    const Ref<PmrRedDot> badge = AddBadge("mail", RedDotType::Number);
    badge->ListenRedDotData();
    // The badge is still listed under "mail" when its id changes. Unlistening must therefore go by
    // the key it listened under; going by the present id would look under "shop" and leave the old
    // entry behind.
    badge->redDotId = "shop";
    badge->UnListenRedDotData();
    badge->ListenRedDotData();
    EXPECT_TRUE(service()->redDotEvents().At("mail").empty());
    service()->Set("shop", 4);
    // Sent last on purpose: a leftover entry under "mail" would overwrite the 4 with 7.
    service()->Set("mail", 7);
    EXPECT_EQ(badge->redDotNum, 4) << "the old key drives it no more";
    EXPECT_EQ(badge->redDotValueText->text, "4");
}

TEST_F(RedDots, OnlyTheFirstConditionThatHoldsFiresAndAnUnchangedCountFiresNone)
{
    const Ref<PmrRedDot> badge = AddBadge("mail", RedDotType::Number);
    std::vector<std::string> fired;
    std::vector<ConditionEvent<std::int32_t>> conditions(3);
    conditions[0].opCode = CompareOpCode::Greater; // Holds when 10 is the greater.
    conditions[0].conditionValue = 10;
    conditions[1].opCode = CompareOpCode::Always;
    conditions[2].opCode = CompareOpCode::Always;
    TestSupport::SetField(badge, "m_ConditionEvent", conditions);
    // The handlers are added only once the list is in place, on the badge's own entries, because
    // those are the ones it walks.
    badge->m_ConditionEvent[0].onSuccess += [&] { fired.push_back("few"); };
    badge->m_ConditionEvent[1].onSuccess += [&] { fired.push_back("any"); };
    badge->m_ConditionEvent[2].onSuccess += [&] { fired.push_back("never"); };
    badge->ListenRedDotData();
    // With 3, the first condition holds, as 10 is greater, and the walk ends at "few". The second
    // 3 changes nothing and fires nothing. With 30, the first fails and the second, which holds
    // for any count, fires "any". The third is never reached.
    service()->Set("mail", 3);
    service()->Set("mail", 3);
    service()->Set("mail", 30);
    EXPECT_EQ(fired, (std::vector<std::string>{"few", "any"}));
}

TEST_F(RedDots, ADestroyedBadgeIsDroppedAndAReplacedServiceIsNoLongerHeard)
{
    const Ref<PmrRedDot> gone = AddBadge("mail", RedDotType::Number);
    const Ref<PmrRedDot> kept = AddBadge("mail", RedDotType::Number);
    gone->ListenRedDotData();
    kept->ListenRedDotData();
    // The badge goes without being told to unlisten, and by the end of the next Set its entry must
    // be gone.
    DestroyImmediate(gone->sceneObject());
    service()->Set("mail", 4);
    EXPECT_EQ(service()->redDotEvents().At("mail").size(), 1u);
    EXPECT_EQ(kept->redDotNum, 4);

    PmrDataSourceServiceLocator::InitializeDefaultDataSources();
    // Goes to the new service, where nobody has listened yet.
    service()->Set("mail", 7);
    EXPECT_EQ(kept->redDotNum, 4) << "its listener stayed with the old service";
}

TEST_F(RedDots, AGroupFindsItsBadgesByNameAndAWidgetReachesThemThroughIt)
{
    WidgetTests::WidgetStage stage;
    const Ref<Transform> window = stage.widget->transform();
    AddBadge("Mail", RedDotType::Number, window);
    const Ref<PmrRedDot> hidden = AddBadge("Shop", RedDotType::Simple, window);
    // Left inactive to check that gathering the children does not pass over hidden badges.
    hidden->sceneObject()->SetActive(false);
    // Caught by hand because the message is checked too; the failure after the call reports the
    // case where nothing is raised.
    try
    {
        stage.widget->GetRedDot("Mail");
        ADD_FAILURE();
    }
    catch (const FileNotFoundError& error)
    {
        EXPECT_STREQ(error.what(), "NOT PmrRedDotGroupBehaviour Found");
    }

    const Ref<PmrRedDotGroupBehaviour> group = stage.widget->sceneObject()->AddComponent<PmrRedDotGroupBehaviour>();
    // Fills the array that the group searches, so it has to run once the badges are in place and
    // before the first lookup.
    group->GenerateArrayChildRedDot();
    ASSERT_EQ(group->redDotArray().size(), 2u) << "inactive ones included";
    EXPECT_EQ(stage.widget->GetRedDot("Shop"), hidden);
    // The Try form reports a missing name by returning false and leaves the reference empty, where
    // the widget's getter raises.
    Ref<PmrRedDot> found;
    EXPECT_FALSE(group->TryGetRedDot("Bag", found));
    EXPECT_FALSE(found);
    try
    {
        stage.widget->GetRedDot("Bag");
        ADD_FAILURE();
    }
    catch (const FileNotFoundError& error)
    {
        EXPECT_STREQ(error.what(), "NOT RedDot Bag Found");
    }
    EXPECT_EQ(stage.widget->GetRedDot("Mail")->redDotId, "Mail");

    // Two badges of one name are an authoring error, reported at the first search.
    const Ref<PmrRedDotGroupBehaviour> twins =
        AddBadge("Twins", RedDotType::Simple)->sceneObject()->AddComponent<PmrRedDotGroupBehaviour>();
    AddBadge("Same", RedDotType::Simple, twins->transform());
    AddBadge("Same", RedDotType::Simple, twins->transform());
    twins->GenerateArrayChildRedDot();
    // Looks for "Twins", not for the doubled "Same": the first search takes in the whole array, so
    // a repeated name spoils every lookup, while gathering the badges raises nothing.
    EXPECT_THROW(twins->TryGetRedDot("Twins", found), DuplicateKeyError);
}

/// Hooks that write down what they are called for, installed for one test.
struct NodeHooks
{
    // The hooks are static and three of them capture this object, so they must not be called once
    // it has gone.
    NodeHooks()
    {
        RedDotNodeCompoment::RegisterAutoBind() = [this](Ref<RedDotNodeCompoment> node) {
            calls.push_back("bind " + node->Key);
        };
        RedDotNodeCompoment::UnRegisterAutoBind() = [this](Ref<RedDotNodeCompoment> node) {
            calls.push_back("unbind " + node->Key);
        };
        RedDotNodeCompoment::RegisterServerRedPointAutoBind() = [this](Ref<RedDotNodeCompoment>) {
            calls.push_back("bind server");
        };
        // Only "bag" has a count; other keys get 0.
        RedDotNodeCompoment::GetRedDotNum() = [](std::string_view key) { return key == "bag" ? 3 : 0; };
    }
    // Without this, a node in a later test would call into a destroyed object.
    ~NodeHooks()
    {
        RedDotNodeCompoment::RegisterAutoBind() = nullptr;
        RedDotNodeCompoment::UnRegisterAutoBind() = nullptr;
        RedDotNodeCompoment::RegisterServerRedPointAutoBind() = nullptr;
        RedDotNodeCompoment::GetRedDotNum() = nullptr;
    }

    std::vector<std::string> calls;
};

struct RedDotNodes : testing::Test
{
    // Without red points, a node binds by its key alone and never calls the server hook.
    Ref<RedDotNodeCompoment> AddNode(const std::string& key, std::optional<std::vector<std::int32_t>> redPoints = {})
    {
        const Ref<SceneObject> object = SceneObject::Create("Node");
        object->SetActive(false);
        const Ref<RedDotNodeCompoment> node = object->AddComponent<RedDotNodeCompoment>();
        node->Key = key;
        node->RedPoints = std::move(redPoints);
        node->ShowNum = true;
        node->Pic = RectTransform::Of(*SceneObject::Create("Dot", object->transform())->transform());
        node->Num = object->AddComponent<MeshText>();
        // Comes last, since binding reads the key and the red points and shows the count in Pic
        // and Num.
        object->SetActive(true);
        return node;
    }

    NodeHooks hooks;
};

TEST_F(RedDotNodes, ANodeBindsThroughTheHooksWhenMadeAndTakesItsCount)
{
    const Ref<RedDotNodeCompoment> node = AddNode("bag", std::vector<std::int32_t>{7});
    // A bind first unbinds the same key, so binding again cannot register a node twice.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"unbind bag", "bind bag", "bind server"}));
    // Nobody has set a count here: the 3 comes from the hook that answers for "bag".
    EXPECT_TRUE(node->CurIsShowRed());
    EXPECT_EQ(node->Num->text(), "3");
    node->UnBind(true);
    EXPECT_FALSE(node->RedPoints) << "unbinding for good drops the red points";
    // Given back so that the destruction below meets a node with server points.
    node->RedPoints = std::vector<std::int32_t>{7};
    hooks.calls.clear();
    DestroyImmediate(node->sceneObject());
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"unbind bag"})) << "no unbind hook for server points is set";

    const Ref<RedDotNodeCompoment> blank = AddNode("  ");
    // The last call is still the one from destroying the first node, which shows that the blank
    // node has added none.
    EXPECT_EQ(hooks.calls.back(), "unbind bag") << "a blank key binds nothing";
    EXPECT_FALSE(blank->CurIsShowServerRedPoint());
}

TEST_F(RedDotNodes, AServerRedPointKeepsTheDotAndCountsAsOne)
{
    const Ref<RedDotNodeCompoment> node = AddNode("mail");
    node->SetServerRedDotNum(2);
    EXPECT_TRUE(node->CurIsShowServerRedPoint());
    // A client count of 0 does not hide the dot while the server's point stands. That point counts
    // as one however high its number, and one is shown without a figure.
    node->SetRedDotNum(0);
    EXPECT_TRUE(node->CurIsShowRed());
    EXPECT_EQ(node->Num->text(), "");
    node->SetServerRedDotNum(0);
    EXPECT_FALSE(node->CurIsShowRed());
    node->SetRedDotNum(4);
    node->SetServerRedDotNum(0);
    EXPECT_TRUE(node->CurIsShowRed()) << "the client count holds it";
    // Hides the dot without forgetting the counts: DoVisible brings it back though no count is set
    // in between.
    node->DoUnVisible();
    EXPECT_FALSE(node->CurIsShowRed());
    EXPECT_EQ(node->Num->text(), "");
    node->DoVisible();
    EXPECT_TRUE(node->CurIsShowRed());
}

TEST_F(RedDotNodes, ACustomSetRebindsAndWithNothingToBindHidesTheDot)
{
    const Ref<RedDotNodeCompoment> node = AddNode("bag");
    // The second argument becomes the red points and the third the system red points. Either kind
    // is enough for the server hook, which is called here with system points alone.
    node->CustomSet("mail", std::nullopt, std::vector<std::int32_t>{1});
    EXPECT_EQ(node->Key, "mail");
    EXPECT_FALSE(node->RedPoints);
    ASSERT_TRUE(node->SystemRedPoints);
    EXPECT_EQ(hooks.calls.back(), "bind server");
    node->SetCustomRedDotNum(9);
    EXPECT_EQ(node->Num->text(), "9");
    // With neither a key nor points, no hook will deliver a new count, so the 9 shown before has
    // to be cleared here.
    node->CustomSet("", std::nullopt, std::nullopt);
    EXPECT_FALSE(node->CurIsShowRed());
    EXPECT_EQ(node->Num->text(), "");
}

} // namespace
} // namespace Palomir
