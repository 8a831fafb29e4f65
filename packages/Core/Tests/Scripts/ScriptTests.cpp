#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Core/Runtime/Scripts/PmrBehaviour.h"
#include "Core/Runtime/Scripts/PmrBehaviourScriptFactory.h"
#include "Core/Runtime/Scripts/PmrTypeFactory.h"
#include "Core/Tests/Reflection/HotfixPackages.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::ScriptTests
{

using namespace TestSupport;
using Reflection::PmrReflectionUtility;
using testing::ElementsAre;
using testing::IsEmpty;

/// Logs the calls it gets.
struct Door : IPmrBehaviourScript
{
    void Bind(const Ref<PmrBehaviourInternal>& behaviour) override
    {
        EngineLog::Info(behaviour ? "bind" : "bind to nothing");
        host = behaviour;
        if (host)
        {
            host->BindTargetScript(this);
        }
    }

    Ref<SceneObject> sceneObject() const override { return host->sceneObject(); }
    Ref<Transform> transform() const override { return host->transform(); }
    void OnBehaviourStart() override { EngineLog::Info("start"); }
    void OnBehaviourEnable() override { EngineLog::Info("enable"); }
    void OnBehaviourDisable() override { EngineLog::Info("disable"); }
    void OnBehaviourDestroy() override { EngineLog::Info("destroy"); }
    void OnScriptDestroy() override {}
    void OnDespawn() override {}
    void OnRespawn() override {}
    void Invoke(std::string_view) override {}
    void Invoke(std::string_view, int) override {}
    void Invoke(std::string_view, float) override {}
    void Invoke(std::string_view, std::string_view) override {}

    Ref<PmrBehaviourInternal> host;
};

PMR_REFLECT(Door, Object)
{
}

struct Ticker : IPmrUpdatingBehaviourScript
{
    Ticker(bool isLate, Action<> tick) : isLate(isLate), tick(std::move(tick)) {}

    bool enableUpdate() const override { return !isLate; }
    bool enableLateUpdate() const override { return isLate; }
    void OnUpdate(float, float) override { tick(); }
    void OnLateUpdate(float, float) override { tick(); }

    bool isLate;
    Action<> tick;
};

constexpr const char* k_DoorName = "Palomir.ScriptTests.Door";

template <class Host = PmrBehaviour>
Ref<Host> Wake(const PmrScriptCreateOption& option)
{
    const auto host = AddAsleep<Host>();
    SetField(host, "m_ScriptTypeCreateOption", std::optional(option));
    host->sceneObject()->SetActive(true);
    return host;
}

TEST(Scripts, AHostRelaysItsLifeToItsScriptAndThenLetsItGo)
{
    const LogCapture log;
    PmrTypeFactory::Register(TypeOf<Door>(), 0, "Door");
    const auto host = Wake({"Door"});
    const Weak script = host->targetScript;
    StepFrame();
    Destroy(host);
    StepFrame();
    EXPECT_THAT(log.messages(), ElementsAre("bind", "enable", "start", "disable", "destroy"));
    EXPECT_FALSE(script);
}

TEST(Scripts, EditModeOptionsActOnlyInAnEditorScene)
{
    using enum PmrScriptBindMode;
    const LogCapture log;
    const CodePackage& package = *TypeOf<Door>().package();
    PmrReflectionUtility::AddHotfixAssembly(package);
    PmrTypeFactory::Register(k_DoorName, [](auto&, auto& host, auto&) { New<Door>()->Bind(host); });

    for (const bool isEditorScene : {true, false})
    {
        PmrGameFrame::isEditorScene = isEditorScene;
        const auto binds = [&](auto mode) { return Wake({k_DoorName, package.name(), mode})->targetScript != nullptr; };
        EXPECT_TRUE(binds(Reflection));
        EXPECT_TRUE(binds(ExternalBindAction));
        EXPECT_EQ(binds(ReflectionEditModeOnly), isEditorScene);
        EXPECT_EQ(binds(ExternalBindActionEditModeOnly), isEditorScene);
    }
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST(Scripts, OnlyAnUnknownTypeIsReported)
{
    const LogCapture log;
    PmrTypeFactory::Register(TypeOf<Door>());
    PmrTypeFactory::Register(TypeOf<Vector3>(), 0, "NoScript");
    Wake({""});
    Wake({"NoScript"});
    Wake({"Unknown", "", PmrScriptBindMode::ExternalBindAction});
    Wake<PmrBehaviourScriptCreator>({k_DoorName});
    Wake({"Unknown"});
    EXPECT_THAT(log.messages(), ElementsAre("bind to nothing", testing::HasSubstr("Type Not Found Unknown")));
}

TEST(Scripts, HostsOnOneObjectShareTheirUpdates)
{
    std::string ticks;
    const auto first = SceneObject::Create()->AddComponent<PmrBehaviour>();
    const auto second = first->AddComponent<PmrBehaviour>();
    Ref<Ticker> once;
    once = New<Ticker>(false, [&] {
        ticks += "once ";
        second->RemoveUpdateScript(once);
    });
    first->AddUpdateScript(New<Ticker>(true, [&] { ticks += "late "; }));
    first->AddUpdateScript(once);
    second->AddUpdateScript(New<Ticker>(false, [&] { ticks += "next "; }));

    StepFrames(2);
    EXPECT_EQ(std::exchange(ticks, ""), "once late next late ");
    second->setEnabled(false);
    StepFrame();
    second->setEnabled(true);
    StepFrame();
    EXPECT_EQ(ticks, "next late ");
}

TEST(Scripts, APassReachesWhatItAddsAndEndsAtAFailure)
{
    const LogCapture log;
    std::string ticks;
    const auto host = SceneObject::Create()->AddComponent<PmrBehaviour>();
    const auto twice = New<Ticker>(false, [&] { ticks += "twice "; });
    const auto added = New<Ticker>(false, [&] { ticks += "added "; });
    bool failed = false;
    host->AddUpdateScript(twice);
    host->AddUpdateScript(New<Ticker>(false, [&] {
        ticks += "adder ";
        if (!std::exchange(failed, true))
        {
            host->AddUpdateScript(added);
            throw InvalidOperationError("tick failed");
        }
    }));
    host->AddUpdateScript(twice);

    StepFrame();
    EXPECT_EQ(std::exchange(ticks, ""), "twice adder ");
    EXPECT_EQ(log.Count("tick failed"), 1);
    StepFrame();
    EXPECT_EQ(std::exchange(ticks, ""), "twice adder twice added ");
    host->RemoveUpdateScript(twice);
    StepFrame();
    EXPECT_EQ(std::exchange(ticks, ""), "adder twice added ");
    host->RemoveUpdateScript(twice);
    host->RemoveUpdateScript(twice);
    StepFrame();
    EXPECT_EQ(ticks, "adder added ");
}

TEST(TypeFactory, ALowerVersionDoesNotReplaceAHigherOne)
{
    PmrTypeFactory::Register(TypeOf<Door>(), 2, "Key");
    PmrTypeFactory::Register(TypeOf<PmrTypeFactoryAsset>(), 1, "Key");
    EXPECT_TRUE(PmrTypeFactory::CreateScript<Door>("Key"));
    PmrTypeFactory::Register(TypeOf<PmrTypeFactoryAsset>(), 2, "Key");
    EXPECT_FALSE(PmrTypeFactory::CreateScript<Door>("Key"));
}

TEST(TypeFactory, ANameFoundByReflectionGivesWayToARegistrationOfVersionZero)
{
    const LogCapture log;
    EXPECT_TRUE(PmrTypeFactory::CreateScript<Door>(k_DoorName));
    PmrTypeFactory::Register(TypeOf<PmrTypeFactoryAsset>(), -1, k_DoorName);
    EXPECT_TRUE(PmrTypeFactory::CreateScript<Door>(k_DoorName));
    PmrTypeFactory::Register(TypeOf<PmrTypeFactoryAsset>(), 0, k_DoorName);
    EXPECT_FALSE(PmrTypeFactory::CreateScript<Door>(k_DoorName));
    EXPECT_TRUE(PmrTypeFactory::CreateInstance<PmrTypeFactoryAsset>(k_DoorName));
    EXPECT_EQ(log.Count("From ReflectionUtility"), 1);
}

TEST(TypeFactory, TheReflectionFallbackWarnsOncePerRegistration)
{
    const LogCapture log;
    PmrReflectionUtility::AddHotfixAssembly(LoadRulesPackage());
    EXPECT_TRUE(PmrTypeFactory::CreateInstance<Object>("Game.Rule", "Palomir.Hotfix.Rules"));
    PmrTypeFactory::CreateInstance_Impl(k_DoorName, "Palomir.Hotfix.Rules");
    PmrTypeFactory::CreateInstance_Impl(k_DoorName);
    PmrTypeFactory::onRegisterBegin() = [] { PmrTypeFactory::CreateInstance_Impl("Game.Rule"); };
    PmrTypeFactory::RegisterBegin();
    EXPECT_THAT(log.messages(), ElementsAre("Find Type \"Palomir.ScriptTests.Door\" From ReflectionUtility",
                                            "Find Type \"Game.Rule\" From ReflectionUtility"));
}

TEST(TypeFactory, TheSimpleFactoryWarnsEveryTime)
{
    const LogCapture log;
    PmrBehaviourScriptFactory::Register(TypeOf<Door>(), "");
    for (const char* name : {"", k_DoorName, k_DoorName})
    {
        EXPECT_TRUE(PmrBehaviourScriptFactory::CreateScript<Door>(name));
    }
    EXPECT_EQ(log.Count("Find Type From ReflectionUtility"), 2);
}

} // namespace Palomir::ScriptTests
