/*
 * A test player walks along the x axis past area triggers, and the tests check the states the
 * triggers go through and the events they send. The fixture puts a recording map manager and the
 * player into the service locator. `Init` or `AddTrigger` subscribes triggers with their manager,
 * which checks them against the player's position in a stepped frame. Events end up in the
 * recorder as type, event id and trigger index. Some tests call `CheckEventState` directly
 * instead, which needs no frame and, for a trigger without a parent, no manager.
 */
#include "SceneSystem/Runtime/Behaviour/SceneObjectBehaviour.h"
#include "SceneSystem/Runtime/SceneEditor/AreaTrigger.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Tests/SceneEditor/RecordingMapManager.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::SceneEditor::Tests
{

namespace
{

using namespace TestSupport;
using Palomir::Tests::RecordingMapManager;
using testing::ElementsAre;
using testing::IsEmpty;
using Event = std::array<std::int32_t, 3>;

/// The main player, wherever the test puts it.
class Player : public IGameEntityService
{
public:
    bool IsMainPlayerVaild() override { return true; }
    Vector3 mainPlayerWorldPosition() override { return position; }
    bool FindEntitySceneObject(std::int64_t, Ref<SceneObject>&) override { return false; }

    // Starts far outside the triggers, the farthest of which stands at x = 600, so a frame before
    // the first walk cannot count as an entry.
    Vector3 position{1000.0f, 0.0f, 0.0f};
};

// The recorder stores plain integers, so the enum values are converted once here for comparison.
constexpr int k_Enter = static_cast<int>(TriggerState::Enter);
constexpr int k_Leave = static_cast<int>(TriggerState::Leave);

/// A manager with the map manager and the player installed; its triggers are added with `AddChild`.
class AreaTriggers : public testing::Test
{
protected:
    // The members are built before this body runs, so the manager component exists before the
    // services are set. The tests subscribe triggers and step frames only afterwards.
    AreaTriggers()
    {
        SceneSystemLocator::setMapManagerService(mapManager);
        SceneSystemLocator::setGameEntityService(player);
    }

    // `at` is a world position and `size` a radius around it. The trigger does nothing by itself
    // yet: it has to be taken up by a manager through `Init` or `AddTrigger`, or, with a null
    // parent, be checked by hand.
    Ref<AreaTrigger> AddTrigger(const Ref<Transform>& parent, Vector3 at, int eventID, float size = 5.0f,
                                TriggerType type = TriggerType::Script) const
    {
        const auto trigger = SceneObject::Create("Trigger", parent)->AddComponent<AreaTrigger>();
        trigger->transform()->setPosition(at);
        trigger->triggetType = type;
        SetField(trigger, "_eventID", eventID);
        SetField(trigger, "_triggerSize", size);
        return trigger;
    }

    /// One frame with the player at x.
    void WalkTo(float x) const
    {
        player->position = {x, 0.0f, 0.0f};
        StepFrame();
    }

    Ref<RecordingMapManager> mapManager = New<RecordingMapManager>();
    Ref<Player> player = New<Player>();
    Ref<AreaTriggerManager> manager = SceneObject::Create("Triggers")->AddComponent<AreaTriggerManager>();
};

TEST_F(AreaTriggers, ASingleUseTriggerReportsOneEnterAndOneLeaveThenDies)
{
    const Ref<AreaTrigger> trigger = AddTrigger(manager->transform(), Vector3::zero, 42);
    manager->Init();
    EXPECT_TRUE(manager->enableTriggerSys());
    EXPECT_EQ(trigger->index(), 0);
    EXPECT_EQ(trigger->triggerState(), TriggerState::OutSide);

    WalkTo(10);
    WalkTo(3);
    EXPECT_EQ(trigger->triggerState(), TriggerState::Enter);
    WalkTo(2);
    EXPECT_EQ(trigger->triggerState(), TriggerState::Inside);
    WalkTo(5); // exactly at the radius is outside
    // The Leave event is sent in this very check, but the state already reads Dead, since the
    // trigger's single use is spent.
    EXPECT_EQ(trigger->triggerState(), TriggerState::Dead);
    WalkTo(0);
    WalkTo(10);
    EXPECT_THAT(mapManager->events, ElementsAre(Event{k_Enter, 42, 0}, Event{k_Leave, 42, 0}));
    // A dead trigger unsubscribes, and when the last one has gone the manager switches itself off.
    // The two walks before this therefore add no event.
    EXPECT_EQ(manager->subscriptionCount(), 0u);
    EXPECT_FALSE(manager->enableTriggerSys());
}

TEST_F(AreaTriggers, StepsThroughTheStatesForEachWalk)
{
    // A walk is a list of x positions, one check for each. The expected result is the event types
    // sent, which can be fewer than the checks: 10, 3, 2, 1 gives one Enter, as going from Enter
    // to Inside sends nothing.
    struct Case
    {
        const char* walk;
        std::vector<float> xs;
        bool unlimited;
        std::vector<int> reported; ///< Event types, in order.
        TriggerState last;
    };
    const Case cases[] = {
        {"in and out twice, unlimited",
         {10, 3, 10, 3, 10},
         true,
         {k_Enter, k_Leave, k_Enter, k_Leave},
         TriggerState::Leave},
        {"inside for a single check", {10, 3, 10}, false, {k_Enter, k_Leave}, TriggerState::Dead},
        {"single use re-entered", {3, 10, 3}, false, {k_Enter, k_Leave}, TriggerState::Dead},
        {"staying inside", {10, 3, 2, 1}, false, {k_Enter}, TriggerState::Inside},
    };
    for (const Case& test : cases)
    {
        // Each case gets its own manager and trigger, because a trigger left Dead by one walk
        // would not react in the next.
        const auto owner = SceneObject::Create("Owner")->AddComponent<AreaTriggerManager>();
        const auto trigger = AddTrigger(owner->transform(), Vector3::zero, 1);
        owner->Init();
        if (test.unlimited)
        {
            // This call lifts the use limit, so a Leave no longer ends in Dead and the trigger can
            // be entered again.
            trigger->MaxTotalUseCount();
        }
        // The recorder is shared by all cases, so events of the previous walk are dropped first.
        mapManager->events.clear();
        for (const float x : test.xs)
        {
            trigger->CheckEventState({x, 0, 0});
        }
        std::vector<int> reported;
        for (const Event& event : mapManager->events)
        {
            reported.push_back(event[0]);
        }
        EXPECT_EQ(reported, test.reported) << test.walk;
        EXPECT_EQ(trigger->triggerState(), test.last) << test.walk;
    }

    // Re-entry right after a Leave, while the state still reads Leave, is an Enter.
    const auto again = AddTrigger(nullptr, Vector3::zero, 1);
    again->MaxTotalUseCount();
    // With no manager to call `Init`, the reset puts the trigger outside by hand. The check at 3
    // is then an Enter, and the one at 4 turns it into Inside.
    again->ResetTrigger(0);
    again->CheckEventState({3, 0, 0});
    again->CheckEventState({4, 0, 0});
    EXPECT_EQ(again->CheckEventState({10, 0, 0}), TriggerState::Leave);
    EXPECT_EQ(again->CheckEventState({3, 0, 0}), TriggerState::Enter);
    // A Leave can follow an Enter directly, without Inside in between. The two visits make a use
    // count of 2.
    EXPECT_EQ(again->CheckEventState({10, 0, 0}), TriggerState::Leave);
    EXPECT_EQ(again->curUseCount(), 2);

    // Never reset: first seen inside goes straight to Inside.
    const auto fresh = AddTrigger(nullptr, Vector3::zero, 1);
    EXPECT_EQ(fresh->CheckEventState({1, 0, 0}), TriggerState::Inside);
}

TEST_F(AreaTriggers, LeavingTheSceneEndsAnInsideStateWithALeave)
{
    const auto trigger = AddTrigger(nullptr, Vector3::zero, 1);
    trigger->MaxTotalUseCount();
    trigger->ResetTrigger(0);
    trigger->CheckEventState({1, 0, 0});
    // The same position twice: the first check gives Enter, the second Inside.
    trigger->CheckEventState({1, 0, 0});
    EXPECT_EQ(trigger->triggerState(), TriggerState::Inside);
    trigger->OnLeaveScene();
    EXPECT_EQ(trigger->triggerState(), TriggerState::Leave);
}

TEST_F(AreaTriggers, NothingChangesWhileTheSceneIsNotReadyOrTheTriggerIsInactive)
{
    const Ref<AreaTrigger> trigger = AddTrigger(manager->transform(), Vector3::zero, 1);
    manager->Init();
    mapManager->ready = false;
    // This walk goes in and out again while the scene is not ready. No check may take place, or
    // the trigger would be Dead by the end.
    WalkTo(0);
    WalkTo(20);
    EXPECT_EQ(trigger->triggerState(), TriggerState::OutSide);
    EXPECT_THAT(mapManager->events, IsEmpty());

    mapManager->ready = true;
    trigger->sceneObject()->SetActive(false);
    WalkTo(0);
    // Asked directly at its centre, an inactive trigger still returns its old state, so the
    // trigger itself refuses and not just the manager.
    EXPECT_EQ(trigger->CheckEventState(Vector3::zero), TriggerState::OutSide);
    EXPECT_EQ(trigger->triggerState(), TriggerState::OutSide);
    EXPECT_THAT(mapManager->events, IsEmpty());
}

TEST_F(AreaTriggers, ASecondInitSubscribesEachTriggerOnce)
{
    AddTrigger(manager->transform(), Vector3::zero, 1)->MaxTotalUseCount();
    manager->Init();
    manager->Init();
    // The count is what tells one subscription from two: a doubled check would only turn Enter
    // into Inside and send no second event.
    EXPECT_EQ(manager->subscriptionCount(), 1u);
    WalkTo(10);
    WalkTo(0);
    EXPECT_EQ(mapManager->events.size(), 1u);

    const auto empty = SceneObject::Create("Empty")->AddComponent<AreaTriggerManager>();
    // With no triggers below it, a manager stays switched off after `Init`.
    empty->Init();
    EXPECT_FALSE(empty->enableTriggerSys());
}

TEST_F(AreaTriggers, AddedTriggersAreNumberedAfterTheHeldOnesAndClearedWithTheirRoots)
{
    for (int k = 0; k < 3; ++k)
    {
        AddTrigger(manager->transform(), {100.0f * k, 0, 0}, k);
    }
    manager->Init();
    const Ref<SceneObject> root = SceneObject::Create("Added");
    root->transform()->setPosition({0, 0, 50});
    const Ref<AreaTrigger> fourth = AddTrigger(root->transform(), {500, 0, 0}, 3);
    const Ref<AreaTrigger> fifth = AddTrigger(root->transform(), {600, 0, 0}, 4);
    // Takes the root under the manager and subscribes the triggers below it. The three held ones
    // have indices 0 to 2, so these get 3 and 4.
    manager->AddTrigger(root);
    EXPECT_EQ(root->transform()->parent(), manager->transform());
    EXPECT_EQ(fourth->index(), 3);
    EXPECT_EQ(fifth->index(), 4);
    EXPECT_EQ(manager->FindTrigger(4), fifth);
    EXPECT_TRUE(manager->FindTrigger(0));
    EXPECT_EQ(manager->subscriptionCount(), 5u);

    manager->ClearTrigger();
    EXPECT_FALSE(manager->enableTriggerSys());
    EXPECT_EQ(manager->subscriptionCount(), 0u);
    EXPECT_FALSE(manager->FindTrigger(0));
    // No frame was stepped, so the references are empty because `ClearTrigger` destroys the added
    // root, and the triggers with it, on the spot.
    EXPECT_FALSE(root);
    EXPECT_FALSE(fourth);
}

TEST_F(AreaTriggers, AHandlerMayClearTheTriggersInTheMiddleOfAPass)
{
    const Ref<SceneObject> root = SceneObject::Create("Added");
    const Ref<AreaTrigger> first = AddTrigger(root->transform(), Vector3::zero, 1);
    const Ref<AreaTrigger> second = AddTrigger(root->transform(), Vector3::zero, 2);
    // `AddTrigger` alone gets the manager going here, without an `Init`.
    manager->AddTrigger(root);
    // The handler runs inside the first trigger's event, while the manager is still in its pass.
    // The second trigger is at the same place and would report next, but it is gone by then, so
    // just one event is recorded.
    mapManager->onEvent = [&] { manager->ClearTrigger(); };
    WalkTo(1);
    EXPECT_THAT(mapManager->events, ElementsAre(Event{k_Enter, 1, 0}));
    EXPECT_FALSE(root);
    WalkTo(20);
    EXPECT_EQ(mapManager->events.size(), 1u);
}

// More triggers than a pass looks ahead at, of which some are destroyed and the others die one after another as the
// player walks past them: the pass still reports every live one in order, and skips the destroyed ones.
TEST_F(AreaTriggers, APassOverManyTriggersReportsTheLiveOnesInOrderAsTheyDie)
{
    const LogCapture log;
    constexpr int k_Count = 24;
    std::vector<Ref<AreaTrigger>> triggers;
    for (int k = 0; k < k_Count; ++k)
    {
        // Triggers stand 10 apart with a radius of 2, so a player at 10k is inside trigger k alone
        // and one at 10k + 5 is outside all of them. For k = 4, x = 40 gives the Enter and x = 45
        // the Leave.
        triggers.push_back(AddTrigger(manager->transform(), {10.0f * static_cast<float>(k), 0, 0}, k, 2.0f));
    }
    manager->Init();
    // Destroyed after `Init`, so the manager still holds subscriptions for them. 11 and 12 are
    // neighbours, which makes the pass skip two in a row.
    const std::vector<int> destroyed{3, 11, 12};
    for (const int k : destroyed)
    {
        DestroyImmediate(triggers[static_cast<size_t>(k)]->sceneObject());
    }
    std::vector<Event> expected;
    for (int k = 0; k < k_Count; ++k)
    {
        WalkTo(10.0f * static_cast<float>(k));
        WalkTo(10.0f * static_cast<float>(k) + 5.0f);
        if (std::find(destroyed.begin(), destroyed.end(), k) == destroyed.end())
        {
            expected.push_back(Event{k_Enter, k, k});
            expected.push_back(Event{k_Leave, k, k});
        }
    }
    EXPECT_EQ(mapManager->events, expected);
    // 24 triggers less the 21 that died leaves the 3 destroyed ones.
    EXPECT_EQ(manager->subscriptionCount(), destroyed.size()); // Only the dead unsubscribe.
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(AreaTriggers, ABehaviourTreeTriggerSwitchesItsDynamicObjectOn)
{
    const Ref<AreaTrigger> trigger =
        AddTrigger(manager->transform(), Vector3::zero, 7, 5.0f, TriggerType::BehaviourTree);
    const auto dynamicObj = SceneObject::Create("Dynamic")->AddComponent<DynamicObjBase>();
    SetField(trigger, "_dynamicObj", dynamicObj);
    SetField(dynamicObj, "_removeTime", 100.0f);
    manager->Init();
    EXPECT_TRUE(trigger->IsTypeBehaviorTree());
    WalkTo(10);
    WalkTo(0);
    // For this type an entry switches the dynamic object on in place of sending an event to the
    // map manager.
    EXPECT_TRUE(dynamicObj->activeObj());
    EXPECT_THAT(mapManager->events, IsEmpty());

    dynamicObj->SetObjActive(false);
    // Triggers are addressed by index here, 0, and not by their event id, 7.
    manager->EnableBehavior(0, 99);
    EXPECT_TRUE(dynamicObj->activeObj());
    manager->EnableBehavior(5, 99); // no such trigger
    manager->DisableBehavior(0);
    // Disabling the behaviour does not switch the dynamic object off again.
    EXPECT_TRUE(dynamicObj->activeObj());
}

} // namespace

} // namespace Palomir::SceneSystem::SceneEditor::Tests
