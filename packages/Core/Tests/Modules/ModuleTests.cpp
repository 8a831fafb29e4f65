/*
 * Drives module containers, the per-frame module list and two framework object types through their
 * public calls, and compares the outcome with exact expected values. The container's test modules
 * append their order to a shared vector, so one list shows who ran, in which pass and in what
 * sequence. Several callbacks create or destroy modules while the container is walking its list.
 * Tests that update call RegisterUpdatingModules after the creations and before OnUpdate; tests
 * that only despawn skip it.
 */
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"
#include "Core/Runtime/Modules/PmrModuleContainer.h"
#include "Core/Runtime/Modules/PmrUpdateModuleBehavior.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "Core/Runtime/Objects/PmrUserData.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using testing::ElementsAre;

/// Reports its order, which serves as all its orders, whenever it is updated or despawned.
class OrderedModule : public IPmrModule, public IPmrModuleUpdate
{
public:
    OrderedModule(int order, Action<int> report) : m_Order(order), m_Report(std::move(report)) {}

    int despawnOrder() const override { return m_Order; }
    int updateOrder() const override { return m_Order; }
    void setUpdateOrder(int order) override { m_Order = order; }
    // The update tests still expect OnUpdate to be called, so this answer does not keep a
    // registered module out of a pass.
    bool enableUpdate() const override { return false; }
    void setEnableUpdate(bool) override {}
    void OnUpdate(float, float) override { m_Report(m_Order); }
    void OnDespawn() override { m_Report(m_Order); }
    void OnRespawn() override {}
    void OnScriptDestroy() override {}
    void OnBehaviourDestroy() override {}

private:
    int m_Order;
    Action<int> m_Report;
};

// Gives each order a class of its own. The container refuses a second module of the same exact
// class, so a test that needs orders 1, 3 and 5 side by side needs three classes.
template <int Order>
struct Module : OrderedModule
{
    explicit Module(Action<int> report) : OrderedModule(Order, std::move(report)) {}
};

struct FrameModule : IPmrUpdateBehaviorModule
{
    explicit FrameModule(Action<> work) : work(std::move(work)) {}
    void OnUpdate() override { work(); }

    Action<> work;
};

} // namespace

// Module 5 creates module 3 during the first update, which goes on to 1 without calling it, giving
// 5, 1. The second update and the despawn both take in 3, giving 5, 3, 1 each. No second
// registration is needed for 3 to join.
TEST(Modules, RunByDescendingOrderFromThePassAfterTheirCreation)
{
    std::vector<int> seen;
    const Action<int> report = [&](int order) { seen.push_back(order); };
    const auto container = New<PmrModuleContainer>();
    container->OnModuleCreate(New<Module<1>>(report));
    container->OnModuleCreate(New<Module<5>>([&](int order) {
        if (seen.empty())
        {
            container->OnModuleCreate(New<Module<3>>(report));
        }
        report(order);
    }));
    container->RegisterUpdatingModules();

    container->OnUpdate(0.0f, 0.0f);
    container->OnUpdate(0.0f, 0.0f);
    container->OnDespawn();
    EXPECT_THAT(seen, ElementsAre(5, 1, 5, 3, 1, 5, 3, 1));
}

// A despawn, unlike an update, reaches modules created while it runs. Module 3 sorts behind the
// running 5 and is called, while 9 sorts ahead and is passed over. Sorting 9 in moves 5 one place
// back, and 5 must still not be called again.
TEST(Modules, NoneIsCalledTwiceWhenANewOneIsSortedInDuringACall)
{
    std::vector<int> seen;
    const Action<int> report = [&](int order) { seen.push_back(order); };
    const auto container = New<PmrModuleContainer>();
    container->OnModuleCreate(New<Module<1>>(report));
    container->OnModuleCreate(New<Module<5>>([&](int order) {
        if (seen.empty())
        {
            container->OnModuleCreate(New<Module<9>>(report));
            container->OnModuleCreate(New<Module<3>>(report));
        }
        report(order);
    }));
    container->OnDespawn();
    EXPECT_THAT(seen, ElementsAre(5, 3, 1));
}

// Module 3 belongs between 4 and 2, a place the walk has yet to reach when 7 creates it, and it
// still waits for the second update, as does 9.
TEST(Modules, ManyRunInOrderAndOneThatJoinsMidPassWaitsForTheNext)
{
    std::vector<int> seen;
    const Action<int> report = [&](int order) { seen.push_back(order); };
    bool joined = false;
    const auto container = New<PmrModuleContainer>();
    container->OnModuleCreate(New<Module<4>>(report));
    container->OnModuleCreate(New<Module<8>>(report));
    container->OnModuleCreate(New<Module<1>>(report));
    container->OnModuleCreate(New<Module<6>>(report));
    container->OnModuleCreate(New<Module<2>>(report));
    container->OnModuleCreate(New<Module<7>>([&](int order) {
        // The exchange returns the old value, so the two joins happen once over both updates.
        if (!std::exchange(joined, true))
        {
            container->OnModuleCreate(New<Module<3>>(report));
            container->OnModuleCreate(New<Module<9>>(report));
        }
        report(order);
    }));
    container->RegisterUpdatingModules();

    container->OnUpdate(0.0f, 0.0f);
    EXPECT_THAT(seen, ElementsAre(8, 7, 6, 4, 2, 1));
    seen.clear();
    container->OnUpdate(0.0f, 0.0f);
    EXPECT_THAT(seen, ElementsAre(9, 8, 7, 6, 4, 3, 2, 1));
}

// Registering again inside the callback makes the new modules part of the running pass: 5 and 3
// sort behind 6 and are called, while 7 sorts ahead and waits for the next update.
TEST(Modules, APassGoesOnInOrderWhenAJoinMidPassOutgrowsTheRoomInPlace)
{
    std::vector<int> seen;
    const Action<int> report = [&](int order) { seen.push_back(order); };
    bool joined = false;
    const auto container = New<PmrModuleContainer>();
    for (const auto& module : std::vector<Ref<IPmrModule>>{New<Module<8>>(report), New<Module<4>>(report),
                                                           New<Module<2>>(report), New<Module<1>>(report)})
    {
        container->OnModuleCreate(module);
    }
    // Six entries fit in place: the join takes the list from five to eight, onto the heap, while it is walked.
    container->OnModuleCreate(New<Module<6>>([&](int order) {
        if (!std::exchange(joined, true))
        {
            container->OnModuleCreate(New<Module<7>>(report));
            container->OnModuleCreate(New<Module<5>>(report));
            container->OnModuleCreate(New<Module<3>>(report));
            container->RegisterUpdatingModules();
        }
        report(order);
    }));
    container->RegisterUpdatingModules();

    container->OnUpdate(0.0f, 0.0f);
    EXPECT_THAT(seen, ElementsAre(8, 6, 5, 4, 3, 2, 1));
    seen.clear();
    container->OnUpdate(0.0f, 0.0f);
    EXPECT_THAT(seen, ElementsAre(8, 7, 6, 5, 4, 3, 2, 1));
}

// Module 5 destroys module 1 before the walk reaches it. Both updates call 5 and then throw at 1,
// so the list holds two fives and no 1.
TEST(Modules, OneDestroyedDuringAPassIsNeverCalled)
{
    std::vector<int> seen;
    const Action<int> report = [&](int order) { seen.push_back(order); };
    const auto container = New<PmrModuleContainer>();
    const auto doomed = New<Module<1>>(report);
    container->OnModuleCreate(doomed);
    container->OnModuleCreate(New<Module<5>>([&](int order) {
        if (!doomed.isDestroyed())
        {
            Lifetime::MarkDestroyed(*doomed);
        }
        report(order);
    }));
    container->RegisterUpdatingModules();

    // The error names the module's class while it stands, and then the kind of module the pass was for.
    EXPECT_THAT([&] { container->OnUpdate(0.0f, 0.0f); },
                testing::ThrowsMessage<NullReferenceError>(testing::AllOf(
                    testing::StartsWith("The object has been destroyed"), testing::HasSubstr("Module<1>"))));
    // Once the frame has ended, the message names the interface instead of the class, so the two
    // updates must stand on either side of this call.
    Lifetime::EndFrame();
    EXPECT_THAT([&] { container->OnUpdate(0.0f, 0.0f); },
                testing::ThrowsMessage<NullReferenceError>(testing::AllOf(
                    testing::StartsWith("The object has been destroyed"), testing::HasSubstr("IPmrModuleUpdate"))));
    EXPECT_THAT(seen, ElementsAre(5, 5));
}

TEST(Modules, AreKnownByTheirExactClass)
{
    const auto container = New<PmrModuleContainer>();
    const auto first = New<Module<0>>([](int) {});
    container->OnModuleCreate(first);
    // The refused module fails the test if it is ever called, so the despawn below shows that a
    // rejected creation leaves nothing in the list.
    EXPECT_THROW(container->OnModuleCreate(New<Module<0>>([](int) { ADD_FAILURE(); })), DuplicateKeyError);
    container->OnDespawn();

    Ref<IPmrModule> found;
    // Lookup by the base class fails even though the stored module derives from it.
    EXPECT_FALSE(container->TryGetModule(TypeOf<OrderedModule>(), found));
    EXPECT_TRUE(container->TryGetModule(TypeOf<Module<0>>(), found));
    EXPECT_EQ(found, first);
}

// In the first frame the module adds a counter and throws. In the second it does both again, and
// the first counter runs while the new one waits, giving one run and two logged errors.
TEST(Modules, AFailingFrameModuleDoesNotStopTheOthers)
{
    const TestSupport::LogCapture log;
    int runs = 0;
    PmrUpdateModuleBehavior::Instance()->AddUpdateModule(New<FrameModule>([&] {
        PmrUpdateModuleBehavior::Instance()->AddUpdateModule(New<FrameModule>([&] { ++runs; }));
        throw Error("broken");
    }));
    TestSupport::StepFrames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.Count("broken"), 2);
}

TEST(FrameworkObjects, TheNameKeepsTheIdItWasMadeWith)
{
    const auto object = New<PmrObject>();
    std::string summary;
    object->GetSummary(summary, "\t");
    // The summary was written while the id was 1, and the name must keep that number after the id
    // moves to 2.
    object->GenerateNextObjectId();
    EXPECT_EQ(summary, "\tPalomir.PmrObject_1\n");
    EXPECT_EQ(object->objectId(), 2u);
    EXPECT_EQ(object->objectName(), "Palomir.PmrObject_1");
}

TEST(FrameworkObjects, RecycledUserDataLosesOnlyItsObject)
{
    const auto data = PmrUserData::Get();
    data->intData1 = 7;
    data->objectData = New<PmrObject>();
    data->Recycle();
    // Recycling makes the object available to the next Get, which hands out the same instance.
    // That takes it out again, so the last Get in this test must yield another one.
    EXPECT_EQ(PmrUserData::Get(), data);
    EXPECT_EQ(data->intData1, 7);
    EXPECT_FALSE(data->objectData.hasValue());
    EXPECT_NE(PmrUserData::Get(), data);
}

} // namespace Palomir
