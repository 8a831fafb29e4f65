/*
 * Checks the queue that a load module keeps per slot: what replaces, cancels, delays or repeats a
 * request. A small subclass records requests in place of loading them, and each pass runs one
 * update and returns what was recorded. Requests go in between passes or from a callback in the
 * middle of a batch.
 */
#include "ActorSystem/Runtime/ActorModules/LoadModule.h"
#include "ActorSystem/Tests/TestActor.h"
#include "Base/Errors.h"

#include <gmock/gmock.h>

namespace Palomir::ActorSystem
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for a real loader. Its gate is made public so that a test can replace it.
class Loader : public LoadModule<TestActor>
{
public:
    using LoadModule::m_CanUpdateCondition;

    /// Runs one pass, and gives what it loaded.
    std::vector<LoadRequest> Pass()
    {
        m_Loaded.clear();
        OnUpdate(0.0f, 0.2f);
        return m_Loaded;
    }

    void OnRespawn() override {}
    // Emptying the queue is what lets a despawn in the middle of a batch stop the rest of it.
    void OnDespawn() override { m_LoadQueueList.Clear(); }

    Action<> onFirstLoad;

protected:
    void ExecutionLoadRequest(LoadRequest& request) override
    {
        m_Loaded.push_back(request);
        // The callback is taken out before it runs, so it fires once even if it throws, and the
        // retry does not fail again.
        std::exchange(onFirstLoad, nullptr).InvokeIfSet();
    }

private:
    std::vector<LoadRequest> m_Loaded;
};

class LoadModules : public testing::Test
{
protected:
    Ref<TestActor> actor = NewBoundActor();
    Ref<Loader> loader = actor->CreateActorModule<Loader>();
};

// The second number is the slot. The request (2, 7, 12) therefore replaces (1, 7, 10) and takes
// over its place ahead of slot 8.
TEST_F(LoadModules, KeepTheLatestRequestOfEachSlotUntilTheActorIsVisible)
{
    actor->setIsVisible(false);
    loader->AddLoadRequest(1, 7, 10);
    loader->AddLoadRequest(1, 8, 11);
    loader->AddLoadRequest(2, 7, 12);
    EXPECT_THAT(loader->Pass(), IsEmpty());

    actor->setIsVisible(true);
    EXPECT_THAT(loader->Pass(), ElementsAre(LoadRequest{2, 7, 12, 0}, LoadRequest{1, 8, 11, 0}));
    EXPECT_THAT(loader->Pass(), IsEmpty());
}

TEST_F(LoadModules, AnImmediateChangeCancelsTheWaitingOne)
{
    std::vector<int> arguments;
    const auto load = [&](int id) { arguments.push_back(id); };
    const auto loadPart = [&](int partType, int partID) { arguments.insert(arguments.end(), {partType, partID}); };
    loader->UpdateLoadRequest(3, 7, 4, load, false);
    loader->UpdateLoadRequest(100, 1, 20, loadPart, false);
    loader->UpdateLoadRequest(100, 2, 30, loadPart, false);

    // The immediate calls run their callbacks at once, giving 5 and then 1, 21, and remove what
    // waited in the same slot. Part requests use slot 100 plus the part type, so part 2 is still
    // waiting in slot 102.
    loader->UpdateLoadRequest(3, 7, 5, load, true);
    loader->UpdateLoadRequest(100, 1, 21, loadPart, true);

    EXPECT_THAT(arguments, ElementsAre(5, 1, 21));
    EXPECT_THAT(loader->Pass(), ElementsAre(LoadRequest{100, 102, 2, 30}));
}

TEST_F(LoadModules, RequestsMadeDuringABatchWaitForTheNext)
{
    for (const int slot : {1, 2, 3, 4})
    {
        loader->AddLoadRequest(0, slot, 0);
    }
    // Runs while slot 1 is loading. Slot 2 is replaced and slot 3 removed, so this batch goes
    // straight on to slot 4. The new requests for 1, 2 and 5 come in the next pass.
    loader->onFirstLoad = [&] {
        loader->AddLoadRequest(0, 1, 0);
        loader->AddLoadRequest(0, 2, 9);
        loader->RemoveLoadRequest(3);
        loader->AddLoadRequest(0, 5, 0);
    };

    EXPECT_THAT(loader->Pass(), ElementsAre(LoadRequest{0, 1}, LoadRequest{0, 4}));
    EXPECT_THAT(loader->Pass(), ElementsAre(LoadRequest{0, 1}, LoadRequest{0, 2, 9}, LoadRequest{0, 5}));
}

TEST_F(LoadModules, AFailedBatchRunsAgainAndADespawnCutsOneShort)
{
    loader->AddLoadRequest(0, 1, 0);
    loader->AddLoadRequest(0, 2, 0);
    // The failure leaves both requests queued, slot 1 included, so the next pass starts again from
    // slot 1.
    loader->onFirstLoad = [] { throw IOError("no such model"); };
    EXPECT_THROW(loader->Pass(), IOError);

    loader->onFirstLoad = [&] { actor->OnDespawn(); };
    EXPECT_THAT(loader->Pass(), ElementsAre(LoadRequest{0, 1}));
    EXPECT_THAT(loader->Pass(), IsEmpty());
}

TEST_F(LoadModules, ATrueGateSkipsTheBatchSoANegatedTickerPacesIt)
{
    // The scale is static and shared by all tickers, so the test sets the value it relies on.
    Loader::LoadModuleUpdateTicker::intervalScale = 1.0f;
    // A gate that returns true holds the batch back, hence the negation. Each pass hands in 0.2,
    // and the ticker comes due on every third pass, after 0.6.
    loader->m_CanUpdateCondition = [ticker = New<Loader::LoadModuleUpdateTicker>()](float delta, float interval) {
        return !ticker->IsTrue(delta, interval);
    };
    std::vector<std::size_t> loads;
    for (int pass = 0; pass < 6; ++pass)
    {
        loader->AddLoadRequest(0, 1, 0);
        loads.push_back(loader->Pass().size());
    }
    EXPECT_THAT(loads, ElementsAre(0, 0, 1, 0, 0, 1));
}

} // namespace
} // namespace Palomir::ActorSystem
