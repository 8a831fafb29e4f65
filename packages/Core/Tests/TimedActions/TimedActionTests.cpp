/*
 * Steps timed actions by hand and checks when each object is spawned, started and despawned.
 * `Spawn` takes a delay and a duration that set a window counted from the current time, and
 * `Update` compares that window with the clock. The tests note callbacks in a string, so their
 * order is checked along with their number.
 */
#include "Core/Runtime/TimedActions/DelaySceneObjectSetActiveModule.h"
#include "Engine/Scenes/Transform.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using Module = RunnableActionModule<SceneObject>;

// The clock moves first, so that `Update` sees the new time.
void Advance(const Ref<Module>& module, float seconds)
{
    TestSupport::StepFrame(seconds);
    module->Update();
}

TEST(TimedActions, AnObjectIsShownOnlyDuringItsWindow)
{
    int despawned = 0;
    const auto module = New<DelaySceneObjectSetActiveModule>([&](const Ref<SceneObject>&) { ++despawned; }, nullptr);
    const auto dust = SceneObject::Create();
    // The window runs from 1 to 3 seconds. The object is still hidden at exactly 1, still shown at
    // exactly 3, and hidden at 3.1.
    module->Spawn(1, 2, {1, 2, 3}, dust);
    EXPECT_EQ(dust->transform()->position(), Vector3(1, 2, 3));

    Advance(module, 1);
    EXPECT_FALSE(dust->activeSelf());
    Advance(module, 2);
    EXPECT_TRUE(dust->activeSelf());
    Advance(module, 0.1f);
    EXPECT_FALSE(dust->activeSelf());
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(module->updatingCount(), 0);
}

TEST(TimedActions, AMissedWindowNeverStartsAndTheUpdateFunctionEndsOneEarly)
{
    std::string calls;
    const auto note = [&](const char* what) {
        return [&calls, what](const Ref<SceneObject>& object) { calls += what + object->name(); };
    };
    const auto finish = [](const Ref<SceneObject>&) { return Module::UpdateMode::Finished; };
    const auto module = New<Module>(note("+"), note(">"), finish, note("-"));

    module->Spawn(1, 2, SceneObject::Create("a"));
    // One step passes the whole window from 1 to 3, so the despawn action runs without the start
    // action.
    Advance(module, 3.5f);
    module->Spawn(0, 100, SceneObject::Create("b"));
    // The step that starts the object does not end it; the next one does, long before the 100
    // seconds are over.
    Advance(module, 1);
    EXPECT_EQ(calls, "+a-a+b>b");
    Advance(module, 1);
    EXPECT_EQ(calls, "+a-a+b>b-b");
    // The first entry was free again before the second spawn, which reused it.
    EXPECT_EQ(Module::RunnableActionModuleEntry::poolCount(), 1);
}

TEST(TimedActions, WhatADespawnSpawnsIsSteppedInTheSameUpdate)
{
    std::string calls;
    // Declared before the callbacks, because `chain` refers to it and can spawn only once it is
    // assigned below.
    Ref<Module> module;
    const auto note = [&](const char* what) {
        return [&calls, what](const Ref<SceneObject>& object) { calls += what + object->name(); };
    };
    const auto chain = [&](const Ref<SceneObject>& object) {
        calls += "-" + object->name();
        if (object->name() == "a")
        {
            // Its window opened a second ago, so the step that takes it in starts it.
            module->Spawn(-1, 2, SceneObject::Create("b"));
        }
    };
    module = New<Module>(note("+"), note(">"), nullptr, chain);

    module->Spawn(0, 1, SceneObject::Create("a"));
    Advance(module, 0.5f);
    Advance(module, 1);
    EXPECT_EQ(calls, "+a>a-a+b>b");
    EXPECT_EQ(module->updatingCount(), 1);
    // The first entry is still in use while its despawn action runs, so the nested spawn needs a
    // second one.
    EXPECT_EQ(Module::RunnableActionModuleEntry::poolCount(), 2);
    Advance(module, 2);
    EXPECT_EQ(calls, "+a>a-a+b>b-b");
    EXPECT_EQ(module->updatingCount(), 0);
}

TEST(TimedActions, AMissingDespawnActionFailsOnlyAfterTheObjectIsHidden)
{
    const auto module = New<DelaySceneObjectSetActiveModule>(nullptr, nullptr);
    const auto dust = SceneObject::Create();
    module->Spawn(0, 1, {}, dust);
    Advance(module, 0.5f);
    EXPECT_TRUE(dust->activeSelf());

    // Stepped apart from `Update`, so that only the update itself is expected to raise.
    TestSupport::StepFrame(1);
    EXPECT_THROW(module->Update(), NullReferenceError);
    EXPECT_FALSE(dust->activeSelf());
    // The failed entry is gone by now, so its error does not come back with every update.
    module->Update();
    EXPECT_EQ(module->updatingCount(), 0);
}

} // namespace

} // namespace Palomir
