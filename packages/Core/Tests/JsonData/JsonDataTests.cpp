/*
 * Reads and writes reflected objects through their JSON holders: configs that look their type up
 * by name, plain data objects, trees built from flat lists, and a dictionary stored as two
 * parallel lists. Skill is the payload in most cases, since its link to another Skill can form a
 * loop. Types and converters are registered with static factories, so a test that looks a type up
 * by name registers it before the read that is meant to succeed.
 */
#include "Core/Runtime/Checksums/PmrUtils.h"
#include "Core/Runtime/JsonData/PmrJsonConfigFactory.h"
#include "Core/Runtime/JsonData/PmrJsonData.h"
#include "Core/Runtime/JsonData/PmrTreeData.h"
#include "Core/Runtime/JsonData/PmrTypeIdJsonDataFactory.h"
#include "Core/Runtime/JsonData/SerializedDictionary.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Core/Tests/Reflection/HotfixPackages.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::JsonDataTests
{

using namespace TestSupport;
using testing::ElementsAre;

struct Skill : virtual Object
{
    int power = 0;
    Ref<Skill> next;
};

PMR_REFLECT(Skill, Object)
{
    PMR_FIELD(power);
    PMR_FIELD(next);
}

// Sets the config's fields by name through SetField, while the text goes through its public
// setter. With isReadOnly the object that is read may be shared with other configs.
template <class Config = PmrJsonConfig>
Ref<Config> MakeConfig(const std::string& typeName, std::string text, bool isReadOnly = false)
{
    const auto config = New<Config>();
    SetField(config, "m_TypeName", typeName);
    SetField(config, "m_AssemblyName", "Palomir.Hotfix.Rules");
    SetField(config, "m_CacheReadOnlyJsonObject", isReadOnly);
    config->setJsonString(std::move(text));
    return config;
}

TEST(JsonConfig, FindsItsTypeInTheHotUpdatePackageOnceThatIsRegistered)
{
    const auto config = MakeConfig("Game.Rule", R"({"level": 4})");
    // An unknown type name gives null, not an error.
    EXPECT_FALSE(config->FromJson());
    Reflection::PmrReflectionUtility::AddHotfixAssembly(LoadRulesPackage());
    EXPECT_EQ(GetField<int>(config->FromJson(), "level"), 4);
    // The object exists by now but is no Skill, so the typed read gives null.
    EXPECT_FALSE(config->FromJson<Skill>());
    EXPECT_THROW(MakeConfig("Game.Rule", "{")->FromJson(), FormatError);
}

TEST(JsonConfig, ReadOnlyObjectsAreSharedByTypeAndText)
{
    PmrJsonConfigFactory::Register(TypeOf<Skill>());
    PmrJsonConfigFactory::Register("Other", TypeOf<PmrJsonData>());
    const auto shared = MakeConfig("Skill", "{}", true)->FromJson();
    EXPECT_EQ(MakeConfig("Skill", "{}", true)->FromJson(), shared);
    // Without the read-only flag a config gets an object of its own, even for the same type and
    // text.
    EXPECT_NE(MakeConfig("Skill", "{}", false)->FromJson(), shared);
    EXPECT_TRUE(MakeConfig("Other", "{}", true)->FromJson<PmrJsonData>());
}

TEST(JsonConfig, WritesBackOnlyOnRequest)
{
    PmrJsonConfigFactory::Register(TypeOf<Skill>());
    const auto config = MakeConfig("Skill", "{}");
    // The config keeps the object it has read, so this change is what ToJson would write. The
    // write switch is still off, so the text stays as it was.
    config->FromJson<Skill>()->power = 2;
    config->ToJson();
    EXPECT_EQ(config->jsonString(), "{}");

    SetField(config, "m_WriteToJson", true);
    config->ToJson();
    // With no object left, ToJson must leave the text alone: the last read rebuilds the Skill from
    // it and still finds 2.
    config->setDataObject(nullptr);
    config->ToJson();
    EXPECT_EQ(config->FromJson<Skill>()->power, 2);
}

TEST(JsonConfig, OnlyAConverterThatIsNotTheDefaultIsStoredAndOnlyOnce)
{
    using enum JsonConverterType;
    PmrJsonConfigFactory::Register(TypeOf<Skill>());
    PmrJsonConfigFactory::RegisterFromJsonConverter("Skill", Library);
    EXPECT_FALSE(MakeConfig("Skill", "null")->FromJson());
    // Does not throw, because Library is the default for reading and was not stored above. Engine
    // is stored, so a second registration fails. The two converters differ on the text null:
    // Library reads a null object, Engine throws.
    PmrJsonConfigFactory::RegisterFromJsonConverter("Skill", Engine);
    EXPECT_THROW(MakeConfig("Skill", "null")->FromJson(), FormatError);
    EXPECT_THROW(PmrJsonConfigFactory::RegisterFromJsonConverter("Skill", Engine), DuplicateKeyError);

    PmrTypeIdJsonDataFactory::RegisterToJsonConverter("Skill", Library);
    EXPECT_EQ(PmrTypeIdJsonDataFactory::GetToJsonConverter(PmrUtils::StringToShortID("Skill")), Library);
    // An id without an entry gets the default for writing, which is Engine.
    EXPECT_EQ(PmrTypeIdJsonDataFactory::GetToJsonConverter(1), Engine);
}

TEST(JsonData, IsReadOnceAndWritesLoopsOnlyAfterInitialize)
{
    const auto data = New<PmrJsonData>();
    data->setJsonString(R"({"power": 1})");
    const auto skill = data->FromJson<Skill>(true);
    EXPECT_EQ(data->FromJson<Skill>(false), skill);

    skill->next = skill;
    // A Skill that links to itself cannot be written until Initialize has run. After that the
    // looping link is left out of the text.
    EXPECT_THROW(data->ToJson(false), InvalidOperationError);
    PmrJsonData::Initialize();
    data->ToJson(false);
    EXPECT_EQ(data->jsonString(), R"({"power":1})");
    // Breaks the loop, as a counted reference from the object to itself would keep it alive for
    // good.
    skill->next = nullptr;
}

TEST(JsonTrees, AreBuiltFromAListWhoseParentsComeFirst)
{
    using Tree = PmrTinyTreeJsonDataOf<Skill>;
    PmrTypeIdJsonDataFactory::Register(TypeOf<Skill>());
    std::vector<Ref<PmrTinyTreeJsonData>> entries;
    EXPECT_THROW(Tree::Build(entries), RangeError);
    // Entry 0 is the root, so its 9 is ignored. Entries 1 and 2 hang under entry 0 and entry 3
    // under entry 1. Each power is the list's size after the push, so entry 3 holds 4.
    for (const int parentIndex : {9, 0, 0, 1})
    {
        entries.push_back(New<PmrTinyTreeJsonData>(PmrUtils::StringToShortID("Skill")));
        entries.back()->setJsonString(Format(R"({{"power": {0}}})", entries.size()));
        entries.back()->parentIndex = parentIndex;
    }

    const auto root = Tree::Build(entries);
    EXPECT_EQ(root->children.size(), 2u);
    EXPECT_EQ(root->children[0]->children.at(0)->data->power, 4);
    EXPECT_EQ(Tree::s_DataLookup().At(2)->parent, root);

    // Entry 2 now names entry 3, which comes later and is not yet built when its child asks for
    // it.
    entries[2]->parentIndex = 3;
    EXPECT_THROW(Tree::Build(entries), KeyError);
    PmrJsonConfigFactory::Register(TypeOf<Skill>());
    // The name is found, but a Skill cannot be cast to the tree's data type.
    EXPECT_THROW(PmrTreeData<PmrJsonData>::Build({MakeConfig<PmrTreeJsonData>("Skill", "{}")}), CastError);
}

TEST(SerializedDictionary, TheFirstOfTwoStoredPairsWins)
{
    const LogCapture log;
    auto map = Json::Read<SerializedDictionary_SS>(
        R"({"m_KeyData": ["a", "b", "", "a"], "m_ValueData": ["1", "2", "3", "4"]})");
    // Key a is stored with 1 and again with 4: the first value stays and the second pair is logged
    // as an error.
    EXPECT_EQ(Json::Write(map), R"({"m_KeyData":["a","b"],"m_ValueData":["1","2"]})");
    EXPECT_THAT(log.errors(), ElementsAre("dup dict key a"));

    map.AddData("c", "5");
    // AddData reaches only the stored lists. The pair can be looked up once OnAfterDeserialize has
    // rebuilt the map from them.
    EXPECT_FALSE(map.Contains("c"));
    map.OnAfterDeserialize();
    EXPECT_EQ(map.At("c"), "5");
    EXPECT_THROW(Json::Read<SerializedDictionary_SS>(R"({"m_KeyData": ["a"]})"), FormatError);
}

} // namespace Palomir::JsonDataTests
