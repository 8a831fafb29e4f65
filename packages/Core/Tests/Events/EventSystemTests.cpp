#include "Core/Runtime/Events/EventsBehaviour.h"
#include "Core/Runtime/Events/PmrEventSystem.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::Events
{
namespace
{

using namespace TestSupport;

class Messages : public testing::Test
{
protected:
    Action<const int&> Note(char name)
    {
        return [this, name](int message) { calls += Format("{0}{1} ", name, message); };
    }

    std::string CallsOfSend(int message)
    {
        calls.clear();
        events->SendEvent("id", message);
        return calls;
    }

    Ref<PmrEventSystem<std::string>> events = New<PmrEventSystem<std::string>>();
    Ref<PmrEventWrap<int>> wrap = events->GetEventWrap<int>("id");
    std::string calls;
};

TEST_F(Messages, AListenerIsListedOnceAndAHandleIsSpentOnce)
{
    const auto listener = Note('a');
    const auto first = events->RegisterEvent<int>("id", listener);
    const auto second = events->RegisterEvent<int>("id", listener);
    EXPECT_EQ(CallsOfSend(1), "a1 ");
    second->UnRegister();
    EXPECT_EQ(CallsOfSend(2), "");
    wrap->RegisterWrap(listener);
    second->UnRegister();
    EXPECT_EQ(CallsOfSend(3), "a3 ");
}

TEST_F(Messages, ChangesDuringASendCountFromTheNextOne)
{
    const auto removed = Note('b');
    wrap->RegisterWrap([&](int message) {
        if (message == 1)
        {
            wrap->UnRegister(removed);
            wrap->RegisterWrap(Note('c'));
            wrap->Execute(2);
        }
        else if (message == 3)
        {
            wrap->UnRegisterAll();
        }
    });
    wrap->RegisterWrap(removed);
    EXPECT_EQ(CallsOfSend(1), "c2 b1 ");
    EXPECT_EQ(CallsOfSend(3), "c3 ");
    EXPECT_EQ(CallsOfSend(4), "");
}

TEST_F(Messages, ASendThatChangesTheListReusesTheListItWalked)
{
    int heard = 0;
    const Action<const int&> listener = [&](int) { ++heard; };
    wrap->RegisterWrap([&, isListed = false](int) mutable {
        isListed ? wrap->UnRegister(listener) : static_cast<void>(wrap->RegisterWrap(listener));
        isListed = !isListed;
    });
    const auto sendFourTimes = [&] {
        for (int i = 0; i < 4; ++i)
        {
            wrap->Execute(i);
        }
    };
    sendFourTimes();
    const AllocationCounter allocations;
    sendFourTimes();
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(heard, 4);
}

TEST_F(Messages, ASendOutlivesAFailureAndTheClearingOfItsSystem)
{
    const LogCapture log;
    wrap->RegisterWrap([](int) { throw Error("boom"); });
    wrap->RegisterWrap([&](int) { events->Clear(); });
    const auto handle = std::exchange(wrap, nullptr)->Register(Note('a'));
    EXPECT_EQ(CallsOfSend(1), "a1 ");
    EXPECT_EQ(log.Count("boom"), 1);
    EXPECT_EQ(events->Count(), 0);
    handle->UnRegister();
}

TEST_F(Messages, AnIdKeepsItsMessageType)
{
    EXPECT_THAT([&] { events->SendEvent("id", 1.0f); },
                testing::ThrowsMessage<Error>(Format("[RegisterEvent] Type Mismatch evtId=id registered={0} input={1}",
                                                     TypeOf<int>().name(), TypeOf<float>().name())));
    EXPECT_THROW(wrap->Register([] {}), NotImplementedError);
}

TEST(TypeMessages, ReachOnlyTheirOwnTypeWithoutAllocating)
{
    const auto events = New<PmrTypeEventSystem>();
    int sum = 0;
    events->RegisterEvent<int>([&](int message) { sum += message; });
    events->SendEvent(2.0f);
    const AllocationCounter allocations;
    events->SendEvent(3);
    EXPECT_EQ(allocations.count(), 0u);
    EXPECT_EQ(sum, 3);
}

TEST(TypeMessages, TheComponentNamesItsTarget)
{
    const auto component = SceneObject::Create()->AddComponent<EventsBehaviour>();
    EXPECT_EQ(component->typeName(), "");
    component->targetBehaviour = New<PmrTypeEventSystem>();
    EXPECT_EQ(component->typeFullName(), "Palomir.Events.PmrTypeEventSystem");
}

} // namespace
} // namespace Palomir::Events
