/*
 * Drives the application shell through its listeners, notifications and frame steps, and checks
 * order, failures and clean-up. The fixture creates the application for each test, and most
 * listeners append a mark to one shared string, so a single comparison shows who ran, how often
 * and in which order. The log capture shows failures that the shell catches and the steps of an
 * unload.
 */
#include "Core/Runtime/Application/MemoryStatistics.h"
#include "Core/Runtime/Application/PmrApplication.h"
#include "Core/Tests/TestApplication.h"
#include "Engine/Application/Application.h"
#include "Engine/Canvas/EventSystem.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

using testing::ElementsAre;
using testing::HasSubstr;

struct Disposable : IDisposable
{
    void Dispose() override { ++disposals; }

    // A count, not a flag, so that a second disposal would show.
    int disposals = 0;
};

// An asset that is also a component, and so can be destroyed while it is still registered.
struct DisposableComponent : Behaviour, Disposable
{
};

struct QuitWatcher : IPmrApplicationEvent
{
    explicit QuitWatcher(Action<> report) : report(std::move(report)) {}

    void OnRegisterApplicationEvent() override
    {
        // The quit listener is added only here, so its mark proves that handing over the event
        // object leads to this call.
        PmrApplication::ListenApplicationQuitEvent(0, Bind(this, &QuitWatcher::OnQuit), "");
    }

    void OnQuit() const { report(); }

    Action<> report;
};

class Shell : public testing::Test
{
protected:
    Action<> Note(std::string text)
    {
        // The action writes into the fixture, so it must not run after the test has ended.
        return [this, text] { calls += text; };
    }

    std::string CallsOfNextFrame()
    {
        calls.clear();
        StepFrame();
        return calls;
    }

    static void Fail() { throw Error("boom"); }

    // Declared before the application, so it captures messages from its creation and outlives it.
    LogCapture log;
    Ref<TestApplication> application = TestApplication::Create();
    std::string calls;
};

// Uses no fixture, because Shell would create the very component that has to be absent here.
TEST(ShellWithoutComponent, RefusesListenersButNotRemovals)
{
    EXPECT_FALSE(PmrApplication::isGameModePlaying);
    EXPECT_THROW(PmrApplication::ListenUpdateEvent(0, [] {}, ""), InvalidOperationError);
    PmrApplication::RemoveUpdateEvent([] {});
}

TEST_F(Shell, ActionsRunByPhaseAndOrderPastAFailure)
{
    // Registered in reverse, so the expected order cannot come from registration. The phase counts
    // before the order number: "a" runs first despite its 99, and "f" comes after the other update
    // actions despite its -99.
    PmrApplication::ListenLateUpdateEvent(0, Note("g"), "", UpdatePhase::EarlyBegin);
    PmrApplication::ListenUpdateEvent(-99, Note("f"), "", UpdatePhase::LaterEnd);
    PmrApplication::ListenUpdateEvent(0, Note("e"), "", UpdatePhase::LaterBegin);
    PmrApplication::ListenUpdateEvent(10, Note("d"), "");
    PmrApplication::ListenUpdateEvent(-5, Note("c"), "");
    // Runs between "c" and "d", so the "d" in the result shows that the pass goes on after the
    // error.
    PmrApplication::ListenUpdateEvent(0, &Fail, "");
    PmrApplication::ListenUpdateEvent(0, Note("b"), "", UpdatePhase::EarlyEnd);
    PmrApplication::ListenUpdateEvent(99, Note("a"), "", UpdatePhase::EarlyBegin);
    // A value outside the known phases is dropped: its mark never appears, and the component count
    // below stays at five.
    PmrApplication::ListenUpdateEvent(0, Note("?"), "", static_cast<UpdatePhase>(5));
    EXPECT_EQ(CallsOfNextFrame(), "abcdefg");
    EXPECT_EQ(log.Count("boom"), 1);
    EXPECT_EQ(application->GetComponents<PmrUpdateBehaviour>().size(), 5u);
}

TEST_F(Shell, APassKeepsItsLengthWhenAnActionIsAdded)
{
    PmrApplication::ListenUpdateEvent(0, Note("A"), "");
    const auto addOnce = [this, isAdded = false]() mutable {
        if (!std::exchange(isAdded, true))
        {
            PmrApplication::ListenUpdateEvent(-1, Note("N"), "");
            PmrApplication::ListenUpdateEvent(30, Note("Z"), "");
        }
        calls += "B";
    };
    PmrApplication::ListenUpdateEvent(10, addOnce, "");
    PmrApplication::ListenUpdateEvent(20, Note("C"), "");
    // The pass is fixed at three steps. "B" runs at index 1 and puts "N" in front, which moves "B"
    // itself to index 2, so it runs again and "C" has to wait for the next frame.
    EXPECT_EQ(CallsOfNextFrame(), "ABB");
    EXPECT_EQ(CallsOfNextFrame(), "NABCZ");

    // Once the lists have settled, a frame must not allocate. The marks fit in the capacity the
    // string already has.
    calls.clear();
    const AllocationCounter allocations;
    StepFrame();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(Shell, RemovalFailsWhenTheSearchMeetsARunningPhase)
{
    const Action<> late = Note("x");
    PmrApplication::ListenLateUpdateEvent(0, late, "", UpdatePhase::LaterEnd);
    PmrApplication::ListenUpdateEvent(
        0, [late] { PmrApplication::RemoveUpdateEvent(late); }, "", UpdatePhase::EarlyBegin);
    // The search meets the running EarlyBegin phase and gives up before it gets to LaterEnd, so
    // the late action stays and still runs.
    EXPECT_EQ(CallsOfNextFrame(), "x");
    EXPECT_TRUE(log.Contains("cannot Remove from List when updating"));
    // Between frames no phase is running and the same call succeeds, although the action was added
    // as a late update.
    PmrApplication::RemoveUpdateEvent(late);
    EXPECT_EQ(CallsOfNextFrame(), "");
}

TEST_F(Shell, LowMemoryGuardsItsListenersAndUnloadsOnce)
{
    // Registered out of order: the log must show "First" before "Second", and the failure of the
    // first must not keep the second from running.
    PmrApplication::ListenLowMemoryEvent(2, Note("x"), "Second");
    PmrApplication::ListenLowMemoryEvent(1, &Fail, "First");
    Application::NotifyLowMemory();
    // Comes while the unload begun by the low memory notice is still under way and is turned away,
    // so the log below holds only one beginning.
    PmrApplication::GCAndUnloadUnusedAssets();
    StepFrames(4);
    const auto memory = testing::ContainsRegex("\talloc:[0-9]+\\.[0-9]\treserved:");
    EXPECT_THAT(log.messages(),
                ElementsAre(HasSubstr("OnLowMemory.Begin"), memory, HasSubstr("\tOnLowMemory First"), HasSubstr("boom"),
                            HasSubstr("\tOnLowMemory Second"), HasSubstr("UnloadUnusedAssets.Begin"), memory,
                            HasSubstr("GC.Collect.Begin"), HasSubstr("GC.Collect.End"), memory,
                            HasSubstr("OnLowMemory.End"), memory, HasSubstr("UnloadUnusedAssets.End")));
    EXPECT_EQ(calls, "x");
    // The earlier unload has finished by now, so this request is accepted.
    PmrApplication::GCAndUnloadUnusedAssets();
    EXPECT_EQ(log.Count("UnloadUnusedAssets.Begin"), 2);
}

TEST_F(Shell, AnUnloadCutShortDoesNotTurnAwayLaterOnes)
{
    PmrApplication::GCAndUnloadUnusedAssets();
    // Deactivation stops the running unload before its end. The state that marks it as running
    // must be cleared too, or the next request would be refused.
    application->sceneObject()->SetActive(false);
    application->sceneObject()->SetActive(true);
    PmrApplication::GCAndUnloadUnusedAssets();
    StepFrames(4);
    EXPECT_EQ(log.Count("UnloadUnusedAssets.Begin"), 2);
    // Two beginnings but one end: only the second unload ran through.
    EXPECT_EQ(log.Count("UnloadUnusedAssets.End"), 1);
}

TEST_F(Shell, NotificationsReachListenersThenEventsThenAssets)
{
    const auto asset = New<Disposable>();
    application->ListenApplicationPauseEvent(0, [&](bool paused) { calls += paused ? "P" : "p"; }, "");
    application->ListenApplicationFocusEvent(0, [&](bool focused) { calls += focused ? "F" : "f"; }, "");
    PmrApplication::onApplicationPause() += [&](bool) { calls += "1"; };
    PmrApplication::onApplicationFocus() += [&](bool) { calls += "2"; };
    PmrApplication::ListenApplicationEvent(New<QuitWatcher>(Note("Q")));
    // Records the disposal count at the moment of the quit event. The 0 in the result shows that
    // assets are disposed of only after it.
    PmrApplication::onApplicationQuit() += [&] { calls += ToText(asset->disposals); };
    PmrApplication::AddApplicationAsset(asset);

    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    Application::NotifyQuit();
    // Comes after the quit and must do nothing, which the empty log confirms.
    Application::NotifyLowMemory();

    EXPECT_EQ(calls, "P1f2Q0");
    EXPECT_EQ(asset->disposals, 1);
    EXPECT_FALSE(PmrApplication::isGameModePlaying);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Shell, ADestroyedAssetDoesNotKeepTheOthersFromBeingDisposed)
{
    const auto destroyed = SceneObject::Create()->AddComponent<DisposableComponent>();
    const auto asset = New<Disposable>();
    // The destroyed asset is registered ahead of the live one, which must still get its disposal.
    PmrApplication::AddApplicationAsset(destroyed);
    PmrApplication::AddApplicationAsset(asset);
    DestroyImmediate(destroyed);
    Application::NotifyQuit();
    EXPECT_EQ(asset->disposals, 1);
}

TEST_F(Shell, AQuitListenerThatChangesTheListEndsTheNotification)
{
    // Unlike an update pass, the quit notification does not survive a change to its list. The
    // error is logged once, neither "a" nor "b" runs, and the playing flag is not cleared.
    PmrApplication::ListenApplicationQuitEvent(
        0, [&] { PmrApplication::ListenApplicationQuitEvent(5, Note("a"), ""); }, "");
    PmrApplication::onApplicationQuit() += Note("b");
    Application::NotifyQuit();
    EXPECT_EQ(calls, "");
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_TRUE(PmrApplication::isGameModePlaying);
}

TEST_F(Shell, MessagesAreKeyedByMilestoneOrByText)
{
    const auto id = PmrAppEventEnum::EvtLoadingStateProgress;
    // Kept in a variable because the removal below has to name the same action.
    const Action<const PmrProgressMessage&> onProgress = [&](const auto& message) {
        calls += ToText(message.progressCount);
    };
    PmrApplication::RegisterEvent<PmrProgressMessage>(id, onProgress);
    PmrApplication::RegisterEvent<PmrEmptyMessage>("ready", [&](PmrEmptyMessage) { calls += "!"; });
    PmrApplication::SendProgressEvent(id, 7);
    PmrApplication::SendEvent("ready");
    PmrApplication::UnRegisterEvent<PmrProgressMessage>(id, onProgress);
    PmrApplication::SendProgressEvent(id, 8);
    EXPECT_EQ(calls, "7!");
    // The id was used with progress messages, so an empty message on it throws, while the progress
    // of 8, which also had no listener, passed quietly.
    EXPECT_THROW(PmrApplication::SendEvent(id), Error);
}

TEST_F(Shell, InputComesBackWithTheLastReasonOrAfterTheDelay)
{
    const auto input = application->eventSystem = application->AddComponent<EventSystem>();
    application->eventSystemEnableTime = 1.0f;
    application->DisableEventSystem(true, 33);
    application->DisableEventSystem(false, 2);
    StepSeconds(2);
    // Two seconds are longer than the delay of one, yet input stays off while reason 2 stands.
    EXPECT_FALSE(input->enabled());

    application->EnableEventSystem(2);
    // Lifting the last reason does not bring input back at once here; the delay has to pass first.
    EXPECT_FALSE(input->enabled());
    StepSeconds(1.1f);
    EXPECT_TRUE(input->enabled());

    application->DisableEventSystem(false, 1);
    application->EnableEventSystem(1);
    // With no disabling that asked for the delay, input returns at once.
    EXPECT_TRUE(input->enabled());
}

TEST_F(Shell, TheCensusCountsActiveObjectsByWhatTheyDraw)
{
    application->AddComponent<Camera>();
    // The camera sits at the origin and looks along positive z, so this renderer is visible and
    // the next one, behind it, is not.
    SceneObject::Create()->AddComponent<MeshRenderer>()->transform()->setPosition({0, 0, 5});
    SceneObject::Create()->AddComponent<MeshRenderer>()->transform()->setPosition({0, 0, -5});
    SceneObject::Create()->AddComponent<Graphic>();
    SceneObject::Create()->SetActive(false);
    StepFrame();
    // The four active objects are the application's, the two renderers' and the graphic's; the
    // inactive one is left out.
    EXPECT_THAT(
        MemoryStatistics::GetMemoryStatistics(true, true),
        testing::EndsWith("\tgameObject\\renderObject\\visibleObject\\ui.graphic\n\t4\\2\\1\\1\t\nObjectPools:\n"));
}

} // namespace
} // namespace Palomir
