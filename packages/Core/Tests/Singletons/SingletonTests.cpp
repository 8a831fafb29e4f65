#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Core/Runtime/Routines/Yielders.h"
#include "Core/Runtime/Singletons/SingletonAsset.h"
#include "Core/Runtime/Singletons/SingletonManagerSummary.h"
#include "Core/Runtime/Singletons/SingletonUtils.h"
#include "Engine/Application/Application.h"
#include "Engine/Scenes/Scene.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

struct Manager : SingletonManager<Manager>, IPmrDebugDrawGizmos
{
    void OnCreate() override { creations += Instance() == this ? 1 : 100; }
    void GetSummary(std::string& text) override { text += "manager"; }
    void OnDrawGizmosSelected(const Ref<Transform>& transform) override { drawnAt = transform->name(); }

    int creations = 0;
    std::string drawnAt;
};

struct Service : SingletonBehaviour<Service>, ISingletonSummary
{
    void GetSummary(std::string& text) override { text += "service"; }
};

struct Placed : SharedSingletonBehaviour<Placed>
{
};

struct ProjectSettings : SingletonProjectAsset<ProjectSettings>
{
};

TEST(Singletons, AManagerIsCreatedOncePerRelease)
{
    EXPECT_FALSE(Manager::SharedInstance());
    const auto first = Manager::Instance();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->creations, 1);
    Manager::Release();
    EXPECT_NE(Manager::Instance(), first);
}

TEST(Singletons, ComponentsShareARootThatSurvivesLoadsAndAreReplacedWhenDestroyed)
{
    const auto first = Service::Instance();
    Scenes::Load("Next", LoadSceneMode::Single);
    EXPECT_EQ(first->name(), "[Runtime]");
    EXPECT_EQ(RoutineRunnerBehaviour::Instance()->sceneObject(), first->sceneObject());
    DestroyImmediate(first);
    EXPECT_FALSE(Service::hasInstance());
    EXPECT_TRUE(Service::Instance());

    DestroyImmediate(SingletonBehaviourRoot::sceneObject());
    EXPECT_THROW(Service::Instance(), NullReferenceError);
}

TEST(Singletons, TheLastPlacedComponentWinsAndDestroyingAnyClearsIt)
{
    const auto first = SceneObject::Create()->AddComponent<Placed>();
    const auto second = SceneObject::Create()->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), second);
    DestroyImmediate(first);
    EXPECT_FALSE(Placed::hasInstance());
}

TEST(Singletons, AProjectAssetIsTheInstanceOnceLoaded)
{
    EXPECT_FALSE(ProjectSettings::Instance());
    const auto asset = CreateAsset<ProjectSettings>();
    EXPECT_EQ(ProjectSettings::Instance(), asset);
    ProjectSettings::ResetStaticVariables();
    EXPECT_FALSE(ProjectSettings::Instance());
}

TEST(Singletons, TheSummaryLeavesOutWhatIsDestroyedAndCanBeFrozen)
{
    const auto summary = SingletonManagerSummary::Instance();
    summary->AddSingletonManager(Manager::Instance());
    summary->AddSingletonManager(Service::Instance());
    DestroyImmediate(Service::Instance());
    const std::string text = summary->GetSummary();
    EXPECT_EQ(text, "SingletonManagerSummary:\nObjectPools:\nmanager");
    SetField(summary, "m_UpdateSummary", false);
    summary->AddSingletonManager(Manager::Instance());
    EXPECT_EQ(summary->GetSummary(), text);
}

TEST(Singletons, ViewsExistOnlyInTheEditor)
{
    SingletonUtils::EditModeView(Manager::Instance());
    EXPECT_FALSE(SceneObject::Find("[Runtime]"));

    Application::environment().platform = RuntimePlatform::LinuxEditor;
    SingletonUtils::EditModeView(Manager::Instance());
    const auto view = SceneObject::Find("Manager");
    EditorCalls::DrawGizmos(*view, true);
    EXPECT_EQ(Manager::Instance()->drawnAt, "Manager");
    SingletonUtils::RemoveEditModeView(Manager::Instance());
    EXPECT_FALSE(view);
}

Routine CountSeconds(int* count)
{
    while (true)
    {
        ++*count;
        co_await Yielders::GetWaitForSeconds(1);
    }
}

TEST(RoutineRunner, RunsARoutineUntilItIsStopped)
{
    RoutineRunner::StopRoutine(nullptr);
    EXPECT_FALSE(RoutineRunnerBehaviour::hasInstance());

    int count = 0;
    const RoutineHandle routine = RoutineRunner::StartRoutine(CountSeconds(&count));
    StepSeconds(1.5f);
    RoutineRunner::StopRoutine(routine);
    StepSeconds(2);
    EXPECT_EQ(count, 2);
}

TEST(Yielders, ShareWaitsOfNearlyEqualLength)
{
    const auto half = Yielders::GetWaitForSeconds(0.5f);
    const auto frameEnd = Yielders::EndOfFrame();
    EXPECT_EQ(Yielders::GetWaitForSeconds(0.500005f), half);
    EXPECT_NE(Yielders::GetWaitForSeconds(0.51f), half);
    EXPECT_NE(Yielders::GetWaitForSeconds(1), Yielders::GetWaitForSeconds(1.0f));
    Yielders::ClearWaitForSeconds();
    EXPECT_NE(Yielders::GetWaitForSeconds(0.5f), half);
    EXPECT_EQ(Yielders::EndOfFrame(), frameEnd);
    Yielders::Enabled = false;
    EXPECT_NE(Yielders::EndOfFrame(), frameEnd);
}

} // namespace
} // namespace Palomir
