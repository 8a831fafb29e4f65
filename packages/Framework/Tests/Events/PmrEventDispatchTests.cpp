#include "Engine/Routines/RunningRoutine.h"
#include "Framework/Runtime/Events/PmrEventDispatch.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using Dispatch = PmrEventDispatch<std::string>;

struct EventDispatch : testing::Test
{
    /// Records its name and the parameters.
    PmrEventHandler Listener(const std::string& name)
    {
        return [this, name](PmrEventParams parms) { calls += name + Dispatch::ParamsToString(parms); };
    }

    Ref<Dispatch> dispatch = New<Dispatch>();
    std::string calls;
};

TEST_F(EventDispatch, ListenersAreCalledInOrderAndOneShotOnesOnlyOnce)
{
    const PmrEventHandler once = Listener("a");
    EXPECT_TRUE(dispatch->AddListener("key", once, true));
    EXPECT_FALSE(dispatch->AddListener("key", once, false));
    dispatch->AddListener("key", Listener("b"));

    dispatch->SendMessage("key");
    dispatch->SendMessage("unknown");
    dispatch->SendMessage("key", {1, nullptr, "x"});
    EXPECT_EQ(calls, "abb1,null,x,");
}

TEST_F(EventDispatch, ChangesDuringAFiringRemoveAtOnceAndAddForTheNext)
{
    const PmrEventHandler removed = Listener("r");
    dispatch->AddListener(
        "key",
        [&](PmrEventParams) {
            dispatch->RemoveEvent("key", removed);
            dispatch->AddListener("key", Listener("n"));
        },
        true);
    dispatch->AddListener("key", removed);
    dispatch->AddListener("key", Listener("k"));

    dispatch->SendMessage("key");
    dispatch->SendMessage("key");
    EXPECT_EQ(calls, "kkn");
}

TEST_F(EventDispatch, RemovingAllDuringAFiringEndsIt)
{
    const auto listeners = New<Dispatch::ListenerWrap>();
    listeners->Add(
        [&](PmrEventParams) {
            listeners->RemoveAll();
            listeners->Add(Listener("n"), false);
        },
        false);
    listeners->Add(Listener("r"), false);
    listeners->Fire({});
    EXPECT_EQ(calls, "");
    listeners->Fire({});
    EXPECT_EQ(calls, "n");
}

TEST_F(EventDispatch, EveryReEntryOfOneFiringIsRefusedAndTheFiringGoesOn)
{
    const TestSupport::LogCapture log;
    for (int i = 0; i < 2; ++i)
    {
        dispatch->AddListener("key", [this](PmrEventParams) { dispatch->SendMessage("key"); });
    }
    dispatch->AddListener("key", Listener("a"));
    dispatch->SendMessage("key");
    EXPECT_EQ(log.Count("re-entering same event"), 2);
    EXPECT_EQ(calls, "a");
}

TEST_F(EventDispatch, AnUpdateDeliversItsCountOrElseWhatWasQueuedBeforeIt)
{
    dispatch->AddListener("key", Listener(""));
    dispatch->AddListener("key", [this](PmrEventParams) { dispatch->SendMessageDelay("key", {0}); });
    dispatch->SendMessageDelay("key", {1});
    dispatch->SendMessageDelay("key", {2});
    dispatch->OnUpdate();
    EXPECT_EQ(calls, "1,2,");

    dispatch->setUpdateCount(3);
    dispatch->OnUpdate();
    EXPECT_EQ(calls, "1,2,0,0,0,");
}

TEST_F(EventDispatch, AnUpdateWhoseHandlerDropsTheDispatcherDeliversWhatItBegan)
{
    dispatch->AddListener("drop", [this](PmrEventParams) { dispatch = nullptr; });
    const Weak<Dispatch> watched = dispatch;
    const PmrEventHandler listener = Listener("");
    dispatch->AddListener("key", listener);
    dispatch->SendMessageDelay("drop");
    dispatch->SendMessageDelay("key", {1});

    Dispatch& owner = *dispatch;
    owner.OnUpdate();
    EXPECT_EQ(calls, "1,");
    EXPECT_FALSE(watched);
}

Routine AwaitKey(Ref<PmrEventDispatch<int>> dispatch, std::vector<Value>* results)
{
    const auto wait = dispatch->WaitForEventOnce(7);
    co_await wait;
    *results = wait->results;
}

TEST_F(EventDispatch, ARoutineWaitsForTheFirstFiringAndSeesItsParameters)
{
    const auto numbers = New<PmrEventDispatch<int>>();
    std::vector<Value> results;
    const RoutineHandle routine = RunningRoutine::Start(AwaitKey(numbers, &results));
    TestSupport::StepFrame();
    EXPECT_FALSE(routine->isDone());

    numbers->SendMessage(7, {"first"});
    numbers->SendMessage(7, {"second"});
    TestSupport::StepFrame();
    EXPECT_EQ(results, std::vector<Value>{"first"});
}

} // namespace
} // namespace Palomir
