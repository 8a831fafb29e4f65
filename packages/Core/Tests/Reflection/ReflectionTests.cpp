#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Core/Runtime/Reflection/ReflectionInterface.h"
#include "Core/Tests/Reflection/HotfixPackages.h"
#include "Engine/Scenes/Behaviour.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::Reflection
{

using testing::ElementsAre;
using testing::ThrowsMessage;
using Utility = PmrReflectionUtility;
using Texts = std::vector<std::string>;

struct Dial : Behaviour
{
    static void Scale(float factor) { EngineLog::Info(Format("scale {0}", factor)); }
    static void ScaleBoth(float, float) { ADD_FAILURE(); }
    void Aim(Vector3) { ADD_FAILURE(); }
    int Turn(int steps) { return m_Position += steps; }
    void Follow(Ref<Behaviour> leader) { m_Position += leader ? 10 : 1; }
    int position() const { return m_Position; }

    int m_Position = 0;
};

PMR_REFLECT(Dial, Behaviour)
{
    PMR_FIELD(m_Position);
    PMR_PROPERTY(position);
    description.AddMethod<Self>("Scale", &Self::ScaleBoth);
    PMR_METHOD(Scale);
    PMR_METHOD(Aim);
    PMR_METHOD(Turn);
    PMR_METHOD(Follow);
    PMR_ATTRIBUTE(Vector3::up);
}

struct FineDial : Dial
{
};

PMR_REFLECT(FineDial, Dial)
{
}

TEST(TypeLookup, ThePackageRegisteredFirstWinsUnlessTheNameIsQualified)
{
    const CodePackage& rules = LoadRulesPackage();
    const CodePackage& editor = LoadEditorPackage();
    Utility::AddHotfixAssembly(editor);
    Utility::AddHotfixAssembly(rules);
    EXPECT_THROW(Utility::AddHotfixAssembly(rules), DuplicateKeyError);

    EXPECT_EQ(Utility::GetType("Game.Rule").package(), &editor);
    EXPECT_EQ(Utility::GetType("Game.Rule, Palomir.Hotfix.Rules").package(), &rules);
    EXPECT_EQ(Utility::GetHotfixType("Game.Rule", rules.name()).package(), &rules);
    EXPECT_EQ(Utility::CreateInstance("Game.StrictRule").type()->name(), "StrictRule");
}

TEST(TypeLookup, AnUnregisteredPackageCountsOnlyIfItWasLoadedAtTheFirstFullSearch)
{
    const CodePackage& rules = LoadRulesPackage();
    const Type* type = nullptr;
    EXPECT_FALSE(Utility::TryGetHotfixType("Game.Rule", type));
    EXPECT_EQ(Utility::GetType("Game.Rule").package(), &rules);
    EXPECT_THAT([] { Utility::GetHotfixType("Game.Rule", "Palomir.Hotfix.Rules"); },
                ThrowsMessage<FileNotFoundError>("Type Not Found Game.Rule from Palomir.Hotfix.Rules"));

    const CodePackage& editor = LoadEditorPackage();
    EXPECT_THAT([] { Utility::GetType("Game.Preview"); },
                ThrowsMessage<FileNotFoundError>("Type Not Found Game.Preview"));
    Utility::AddHotfixAssembly(editor);
    EXPECT_EQ(Utility::GetType("Game.Preview").package(), &editor);
    EXPECT_EQ(Utility::GetType("Game.Rule").package(), &rules);
}

TEST(TypeLookup, TheEditorRegistersWhatIsLoadedOnce)
{
    const TestSupport::LogCapture log;
    LoadRulesPackage();
    LoadEditorPackage();
    Utility::InitializeHotfixAssembliesForEditor();
    Utility::InitializeHotfixAssembliesForEditor();
    EXPECT_THAT(Utility::GetHotfixAssemblies().Keys(),
                ElementsAre("Palomir.Hotfix.Rules", "Palomir.Hotfix.RulesEditor"));
    EXPECT_THAT(log.messages(), ElementsAre("dll 加载顺序:", "Palomir.Hotfix.Rules|"));
}

TEST(TypeLookup, ListingsFilterByPackageNamespaceAndBase)
{
    const Type* rule = LoadRulesPackage().FindType("Game.Rule");
    LoadEditorPackage();
    EXPECT_THAT(Utility::GetAssemblyAllTypeName(nullptr, Texts{"Hotfix"}),
                ElementsAre("Game.Preview", "Game.Rule", "Game.Rule", "Game.StrictRule"));
    EXPECT_THAT(Utility::GetAssemblyAllTypeName(rule, {}, Texts{"ame"}), ElementsAre("Game.StrictRule"));
    EXPECT_THAT(Utility::GetAssemblyAllTypeName(rule, {}, Texts{"Palomir"}), testing::IsEmpty());
    EXPECT_THAT(Utility::GetSubclassFullNameOf(*rule), ElementsAre("Game.StrictRule"));
    const Type* type = nullptr;
    EXPECT_TRUE(Utility::TryGetHotfixType("Game.Preview", type));
}

TEST(TypeLookup, ComponentsAreFoundAndAddedByName)
{
    const auto root = SceneObject::Create();
    const auto child = SceneObject::Create("Child", root->transform());
    child->SetActive(false);
    const auto dial = Utility::GetOrCreateComponentWithName(child, "Palomir.Reflection.FineDial");
    EXPECT_EQ(Utility::GetOrCreateComponentWithName(child->transform(), "Palomir.Reflection.Dial"), dial);
    EXPECT_EQ(Utility::GetComponentInChildrenWithName(root, "Palomir.Reflection.Dial"), dial);
    EXPECT_EQ(Utility::GetComponentInChildrenWithName(root, ""), root->transform());
    EXPECT_THROW(Utility::GetOrCreateComponentWithName(root, ""), FileNotFoundError);
    EXPECT_EQ(Utility::GetOrCreateComponentWithName(nullptr, "Palomir.Reflection.Dial"), nullptr);
    EXPECT_EQ(*Utility::GetCustomAttribute<Vector3>(dial), Vector3::up);
}

TEST(Invocation, TextsAreConvertedForTheMethodOfThatManyParameters)
{
    const TestSupport::LogCapture log;
    Utility::InvokeMethod(TypeOf<FineDial>(), "Scale", Texts{"1.5"});
    Utility::InvokeMethod(TypeOf<Dial>(), "Scale", Texts{"big"});
    Utility::InvokeMethod(TypeOf<Dial>(), "Scale", std::vector{2});
    Utility::CallStaticVoidMethod(TypeOf<Dial>(), "Turn", BindingFlags::Static | BindingFlags::Public);
    EXPECT_THAT(
        log.messages(),
        ElementsAre("scale 1.5", "无法转换类型 值:big,目标类型:float",
                    "Unable to find Method Turn From Type Palomir.Reflection.Dial With BindingFlags Static, Public"));

    const auto dial = SceneObject::Create()->AddComponent<FineDial>();
    Utility::InvokeMethod(dial, "Turn", Texts{"3"});
    Utility::InvokeMethod(dial, "Turn", std::vector{4}, std::array{&TypeOf<int>()});
    Utility::InvokeMethod(dial, "Aim", std::vector{Vector3::up});
    EXPECT_EQ(dial->position(), 7);
    Utility::InvokeMethod(dial, "Follow", std::vector{Ref<Object>(dial)}, std::array{&TypeOf<FineDial>()});
    Utility::InvokeMethod(dial, "Follow", std::vector{Ref<Object>(dial)}, std::array{&TypeOf<int>()});
    EXPECT_EQ(dial->position(), 17);
    EXPECT_EQ(Utility::GetMethodInfos(&TypeOf<Dial>(), BindingFlags::All | BindingFlags::DeclaredOnly)->size(), 3u);
}

TEST(Invocation, AMemberFoundOnceIsFoundWhateverTheFlags)
{
    using enum BindingFlags;
    using Members = ReflectionInterface;
    const TestSupport::LogCapture log;
    const auto dial = SceneObject::Create()->AddComponent<Dial>();

    Members::SetFieldValue(TypeOf<Dial>(), dial, "m_Position", 1, Instance | Public);
    Members::SetFieldValue(TypeOf<Dial>(), dial, "m_Position", 2, Instance | NonPublic);
    EXPECT_EQ(Members::GetFieldValue(dial, "m_Position", Instance | Public), Value(2));
    EXPECT_FALSE(Members::GetFieldValue("Palomir.Reflection.Dial", dial, "m_Position", Instance | Public).hasValue());
    EXPECT_EQ(log.Count("Unable to GetField - field is null m_Position"), 2);

    EXPECT_EQ(Members::InvokeMethod(dial, "Turn", std::array{Value(3)}, All), Value(5));
    auto& record = Members::FindReflectionTypeCache(TypeOf<Dial>());
    record.GetProperties(All);
    EXPECT_EQ(Members::GetPropertyValue(record, dial, "position", Default), Value(5));
    EXPECT_EQ(record.GetMethod("Scale", std::array<Value, 2>{"float", 1.0f})->parameterTypes.size(), 1u);
}

} // namespace Palomir::Reflection
