/*
 * Checks the key and value store, its text format and the application options filled from it. Text
 * is parsed into pairs, changed through setters, and written out so that reading it again gives
 * the same pairs. The options take their values from such a store through one shared model, which
 * outlives a single test.
 */
#include "Core/Runtime/Configuration/PmrAppOptionDataModel.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Palomir
{

using testing::ElementsAre;

TEST(Properties, ReadsPairsAndSkipsTheRest)
{
    // A line may end in a carriage return, a line feed or both. Lines without a separator,
    // comments and empty keys are dropped, and the first separator splits, so time keeps 12:30.
    // After the @rawdata line the text is kept as it is, even blank lines and comments.
    const auto store = New<PropertiesReader>(
        "{\r\n  \"name\" : \"a b\"  \r# c:1\n:x\n\"\":y\n\ntime:12:30\nkey:\n @rawdata x\r\nk:v\n\n# raw", ':');
    EXPECT_EQ(store->ToString(), "[name=a b]\n[time=12:30]\n[key=]\n[@rawdata=k:v\n\n# raw]\n");
}

TEST(Properties, ADuplicateKeyEndsTheLoad)
{
    const auto store = New<PropertiesReader>("old=1", '=');
    EXPECT_THROW(store->LoadFromReader("a=1\n\"a\"=2\nb=3", '='), DuplicateKeyError);
    // Loading first drops the old pairs, and the repeated key stops it before b. Quotes are no
    // part of a key, so "a" repeats a. Writing uses a colon whatever the text was read with.
    EXPECT_EQ(store->Serialize(), "a:1\r\n");
}

TEST(Properties, ADefaultStandsInOnlyForAnAbsentKey)
{
    const auto store = New<PropertiesReader>("empty:\nflag:TRUE\nbig:5000000000\nlist:a,,c", ':');
    EXPECT_EQ(store->GetString("absent", "d"), "d");
    EXPECT_EQ(store->GetString("empty", "d"), "");
    // The key exists, so its empty value reads as 0 and the default 4 is not used. Malformed or
    // too large values throw despite a default.
    EXPECT_EQ(store->GetInt("empty", 4), 0);
    EXPECT_TRUE(store->GetBool(" flag "));
    EXPECT_EQ(store->GetLong("big"), 5'000'000'000);
    EXPECT_THROW(store->GetInt("big", 4), OverflowError);
    EXPECT_THROW(store->GetFloat("flag", 4.0f), FormatError);
    EXPECT_THAT(store->GetStringArray("list", ','), ElementsAre("a", "", "c"));
}

TEST(Properties, EachSetterHasItsOwnRulesForSpacesAndEmptiness)
{
    const auto store = New<PropertiesReader>();
    store->SetValue(" rate ", 0.1f);
    store->SetString("rate", "");
    store->SetString(" k", "v");
    store->SetStringArray("list", std::vector<std::string>{"a", "b"}, '|');
    store->SetDict({{" list ", " c "}, {" ", "ignored"}});
    store->DeleteKey("k");
    // SetValue and SetDict trim their keys, but SetString keeps the space, so deleting k misses "
    // k". The empty string leaves rate at 0.1, and the blank key is skipped.
    EXPECT_EQ(store->ToString(), "[rate=0.1]\n[ k=v]\n[list=c]\n");
}

TEST(Properties, RawDataIsWrittenLastAndReadsBack)
{
    const TestSupport::TemporaryFolder folder;
    const auto store = New<PropertiesReader>("@rawdata\nline:1\n\"two\"", ':');
    // Added after the raw data but written before it, since anything following @rawdata would be
    // read as raw text.
    store->SetValue("later", true);
    EXPECT_FALSE(store->Write(""));
    ASSERT_TRUE(store->Write(folder.PathOf("prefs.txt")));
    EXPECT_EQ(PmrAppConfig::LoadFormFile(folder.PathOf("prefs.txt"), ':')->ToString(),
              "[later=True]\n[@rawdata=line:1\n\"two\"]\n");
}

TEST(Properties, APairThatWouldNotReadBackLeavesTheFileAlone)
{
    const TestSupport::TemporaryFolder folder;
    const std::string path = folder.Write("prefs.txt", "a:1");
    // Each pair would come back changed: a line break starts another pair, k:k splits at its first
    // colon, #k reads as a comment, and outer spaces or quotes are stripped.
    const std::pair<const char*, const char*> pairs[] = {
        {"k", "x\nadmin:1"}, {"k\r", "x"}, {"k:k", "x"}, {"#k", "x"}, {"@rawdata2", "x"},
        {"a ", "x"},         {" ", "x"},   {"b ", "x"},  {"k", " x"}, {"k", "say \"hi\""}};
    for (const auto& [key, value] : pairs)
    {
        const auto store = PmrAppConfig::LoadFormFile(path, ':');
        store->SetString(key, value);
        EXPECT_THROW(store->Write(path), FormatError) << key;
        // The check comes before the file is touched, so a refused write keeps the old content.
        EXPECT_EQ(folder.Read("prefs.txt"), "a:1");
    }
}

TEST(AppOptions, TakeTheirValuesFromTheConfigurationDespiteABadOne)
{
    using Model = PmrAppOptionDataModel;
    struct Options : IPmrAppOptionDataModelRegister
    {
        void Register(const Ref<Model>& model) override
        {
            model->RegOption("bad", New<Model::AppOption<bool>>());
            model->RegOption("safe", New<Model::AppOption<bool>>([](bool on) { EngineLog::Info(ToText(on)); }));
            // Two options share this name and differ in type. The float one takes 1.5, while the
            // int one answers 9 through its getter, even after 2 has been set.
            model->RegOption("rate", New<Model::AppOption<int>>(nullptr, [] { return 9; }));
            model->RegOption("rate", New<Model::AppOption<float>>());
            model->RegOption("name", New<Model::AppOption<std::string>>());
        }
    };
    const TestSupport::LogCapture log;
    const auto model = Model::Instance();
    model->InitOption(PmrAppConfig::Load("bad:yes\nother:1\nsafe:true\nrate:1.5\nname:n", ':'), New<Options>());

    EXPECT_TRUE(model->GetOptionBool("safe"));
    EXPECT_EQ(model->GetOptionFloat("rate"), 1.5f);
    EXPECT_EQ(model->GetOptionString("name"), "n");
    model->SetOption("rate", 2);
    EXPECT_EQ(model->GetOptionInt("rate"), 9);
    // Looking up a string option as a bool finds nothing: it gives false and logs a message.
    EXPECT_FALSE(model->GetOptionBool("name"));
    // The bad value is logged and the options after it are still set, as the True from the setter
    // of safe shows.
    EXPECT_THAT(log.messages(), ElementsAre("InitOption Error key = \"bad\"", testing::StartsWith("FormatError"),
                                            "True", "Option not found name"));
}

} // namespace Palomir
