#include "Base/Errors.h"
#include "Core/Runtime/ReflectionDebugger/Debugger.h"
#include "Core/Runtime/ReflectionDebugger/ReflectionUtility.h"
#include "Core/Tests/ReflectionDebugger/DebuggerSample.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using DebuggerSample::Owner;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view k_Owner = "Palomir.DebuggerSample.Owner";
/// The path of members reached from the variable 'o', which is the member Instance of the type.
#define OWNER_PATH "Palomir.DebuggerSample.Owner.Instance"

/// A console: it feeds the debugger lines and keeps what it echoes.
class Console : public testing::Test
{
protected:
    Console()
    {
        debugger->echoAction = [this](std::string_view text) { echoed.emplace_back(text); };
        debugger->RegisterCommands();
    }

    /// What the line echoed after the line itself.
    std::vector<std::string> Run(std::string_view line)
    {
        echoed.clear();
        debugger->Parse(line);
        EXPECT_FALSE(echoed.empty());
        if (!echoed.empty())
        {
            EXPECT_EQ(echoed.front(), line);
            echoed.erase(echoed.begin());
        }
        return echoed;
    }

    std::string RunOne(std::string_view line)
    {
        const std::vector<std::string> lines = Run(line);
        EXPECT_EQ(lines.size(), 1u) << line;
        return lines.empty() ? std::string() : lines.front();
    }

    void SetOwner() { EXPECT_THAT(Run("set o " + std::string(k_Owner) + " Instance"), testing::IsEmpty()); }

    Ref<Debugger> debugger = New<Debugger>();
    Ref<Owner> owner = Owner::Instance();
    std::vector<std::string> echoed;
};

TEST_F(Console, EchoesEachLineAndWhatItCannotFind)
{
    EXPECT_THAT(Run("   "), testing::IsEmpty());
    EXPECT_THAT(Run("foo"), ElementsAre("unable to find foo"));
    EXPECT_THAT(Run("foo.bar"), ElementsAre("unable to find foo.bar"));
    EXPECT_THAT(Run("set a b c d"), ElementsAre(HasSubstr("wrong command设置变量\r\n")));
}

TEST_F(Console, PrintsAVariablesTree)
{
    const Ref<DebuggerSample::Small> small = New<DebuggerSample::Small>();
    debugger->SetVariable("a", "a", small);
    EXPECT_EQ(RunOne("a"), "\ta: {path: a, }\n"
                           "\t\tx: {value: 5, path: a.x, }\n"
                           "\t\ts: {value: \"hi\", path: a.s, }\n"
                           "\t\tl: {path: a.l, }\n"
                           "\t\t\t<Container>: {count: 2, type: ArrayOrList} \n"
                           "\t\t\t\t- 0: {value: 1, path: a.l, }\n"
                           "\t\t\t\t- 1: {value: 2, path: a.l, }\n");
    debugger->context()->printOption.verbose = true;
    EXPECT_THAT(RunOne("a.x"), HasSubstr("x: {value: 5, path: a.x, ,int,False}"));
}

TEST_F(Console, ShowsMembersButNotObsoleteOnesOrHiddenStorage)
{
    SetOwner();
    const std::string tree = RunOne("o");
    EXPECT_THAT(tree, HasSubstr("\t\tx: {value: 5, path: " OWNER_PATH ".x, }\n"));
    EXPECT_THAT(tree, HasSubstr("\t\tlevel: {value: 3, path: " OWNER_PATH ".level, }\n"));
    EXPECT_THAT(tree, HasSubstr("\t\t\t<Container>: {count: 2, type: Dictionary} \n"
                                "\t\t\t\t- <Key>: {value: \"k\", path: , }\n"
                                "\t\t\t\t- <Value>: {value: 1, path: " OWNER_PATH ".d, }\n"));
    EXPECT_THAT(tree, HasSubstr("\t\t\t\t\t\t\t\t- 0: {value: 1, path: " OWNER_PATH ".nested, }\n"));
    EXPECT_THAT(tree, testing::Not(HasSubstr("old")));
    EXPECT_THAT(tree, testing::Not(HasSubstr("k__BackingField")));
    EXPECT_THAT(tree, HasSubstr("s_Count: {value: 1, path: " OWNER_PATH ".s_Count, }"));
}

TEST_F(Console, SetsMembersOfTheLiveObjectThroughListsMapsAndRecords)
{
    SetOwner();
    const std::pair<std::string_view, std::string_view> lines[] = {
        {"setv o.x 42", ""},    {"setv o.s hello", ""},      {"setv o.l[1] 9", ""},
        {"setv o.d[k] 7", ""},  {"setv o.record.hp 11", ""}, {"setv o.stats[a].hp 3", ""},
        {"setv o.level 8", ""}, {"setv o.ratio 0.25", ""},   {"setv o.pets[0].age 6", ""},
    };
    for (const auto& [line, expected] : lines)
    {
        EXPECT_THAT(Run(line), testing::IsEmpty()) << line;
    }
    EXPECT_EQ(owner->x, 42);
    EXPECT_EQ(owner->s, "hello");
    EXPECT_THAT(owner->l, ElementsAre(1, 9));
    EXPECT_EQ(owner->d.at("k"), 7);
    EXPECT_EQ(owner->record.hp, 11);
    EXPECT_EQ(owner->stats.at("a").hp, 3);
    EXPECT_EQ(owner->level(), 8);
    EXPECT_EQ(owner->ratio, 0.25f);
    EXPECT_EQ(owner->pets[0]->age, 6);
    EXPECT_THAT(RunOne("o.x"), HasSubstr("value: 42"));

    EXPECT_THAT(Run("setv o.nothing 1"), ElementsAre("unable to find o.nothing", HasSubstr("wrong command设置变量")));
    EXPECT_THAT(RunOne("setv o.x many"), "ArgumentError: int");
    EXPECT_EQ(owner->x, 42);
}

TEST_F(Console, ResolvesIndicesKeysAndCounts)
{
    SetOwner();
    EXPECT_THAT(RunOne("o.l[5]"), HasSubstr("<OUT_OF_RANGE>: {"));
    EXPECT_THAT(RunOne("o.l[-1]"), HasSubstr("<OUT_OF_RANGE>: {"));
    EXPECT_EQ(RunOne("o.l[x]"), "unable to find o.l[x]");
    EXPECT_THAT(RunOne("o.l.count"), HasSubstr("<Count>: {value: 2, path: " OWNER_PATH ".l, }"));
    EXPECT_THAT(RunOne("o.d.count"), HasSubstr("<Count>: {value: 2, path: " OWNER_PATH ".d, }"));
    EXPECT_THAT(RunOne("o.d[zz]"), HasSubstr("<KEY_NOT_FOUND>: {"));
    EXPECT_THAT(RunOne("o.d[k]"), HasSubstr("<TEMP_DICT_VAL = k>: {value: 1, "));
    // The pieces after a key resolve on the entry's value.
    EXPECT_THAT(RunOne("o.stats[a].hp"), HasSubstr("hp: {value: 5, "));
    EXPECT_THAT(RunOne("o.l[1]"), HasSubstr("1: {value: 2, path: " OWNER_PATH ".l, }"));
    EXPECT_THAT(RunOne("o.pets[0].name"), HasSubstr("name: {value: \"Rex\", path: " OWNER_PATH ".pets.name, }"));
}

TEST_F(Console, CallsMethodsAndKeepsTheirResults)
{
    SetOwner();
    EXPECT_THAT(RunOne("invoke o Add 2,3"), "\t<TEMP_RET_VAL>: {value: 5, path: , }\n");
    EXPECT_THAT(RunOne("invoke o Join [1,2],{\"hp\":1,\"title\":\"t\"}"), HasSubstr("value: \"t12\""));
    EXPECT_THAT(RunOne("invoke o.pets[0] Speak 2"), HasSubstr("value: \"woofwoof\""));
    EXPECT_EQ(RunOne("invoke o Reset"), "\treturn <null>");
    EXPECT_EQ(owner->x, 0);
    EXPECT_THAT(RunOne("invoke o Numbers"), HasSubstr("<Container>: {count: 2, type: ArrayOrList}"));
    EXPECT_EQ(RunOne("invoke o Nope"), "ArgumentError: unable to find method Nope");
    EXPECT_THAT(RunOne("invoke o Add 1"), HasSubstr("ArgumentError: Add takes 2 arguments"));
    EXPECT_THAT(RunOne("invoke o"), HasSubstr("ArgumentError"));
    EXPECT_EQ(RunOne("invoke q Add 1,2"), "unable to find q");
}

TEST_F(Console, KeepsTheNewestTwentyOneResults)
{
    SetOwner();
    EXPECT_THAT(Run("top"), testing::IsEmpty());
    for (int result = 1; result <= 25; ++result)
    {
        Run("invoke o Add " + std::to_string(result) + ",0");
    }
    EXPECT_EQ(debugger->context()->stackCount(), 21u);
    EXPECT_EQ(RunOne("top"), "\t<TEMP_RET_VAL>: {value: 25, path: , }\n");
    EXPECT_THAT(Run("set r"), testing::IsEmpty());
    EXPECT_THAT(RunOne("r"), HasSubstr("value: 25"));
    // The word alone is the command with one empty argument.
    EXPECT_THAT(Run("set"), testing::IsEmpty());
    EXPECT_THAT(Run(""), testing::IsEmpty());
    debugger->Top();
    EXPECT_THAT(echoed.back(), HasSubstr("value: 25"));
}

TEST_F(Console, ReadsAnEmptyValueStackAsEmptyAndTakesItsNewestEntryOff)
{
    ReflectDebuggerContext& context = *debugger->context();
    debugger->Top();
    EXPECT_THAT(echoed, ElementsAre("<EMPTY>"));
    EXPECT_EQ(context.Pop(), nullptr);

    // A node made for a result is not pushed by being made.
    const Ref<ReflectTreeObject> made = context.Push(Value(4));
    EXPECT_EQ(made->name, "<TEMP_STACK_VAL>");
    EXPECT_EQ(context.stackCount(), 0u);
    const Ref<ReflectTreeObject> older = ReflectTreeObject::CreateTemp(Value(1), "A");
    const Ref<ReflectTreeObject> newer = ReflectTreeObject::CreateTemp(Value(2), "B");
    context.Push(older);
    context.Push(newer);
    EXPECT_EQ(context.Top(), newer);
    EXPECT_EQ(context.Pop(), newer);
    EXPECT_EQ(context.Pop(), older);
    EXPECT_EQ(context.Pop(), nullptr);
}

TEST_F(Console, HandsACommandWithoutSeparatorItsArgumentTextWhole)
{
    std::vector<std::string> received;
    debugger->parser()->RegisterCommand(
        {.name = "say", .token = 0, .execute = [&received](ReflectDebuggerCommand&, std::string_view text) {
             received.emplace_back(text);
         }});
    EXPECT_THAT(Run("say  a  b "), testing::IsEmpty());
    EXPECT_THAT(Run("say"), testing::IsEmpty());
    EXPECT_THAT(received, ElementsAre("a  b", ""));
}

TEST_F(Console, SetsVariablesFromPathsAndTypes)
{
    SetOwner();
    EXPECT_THAT(Run("set p o.pets"), testing::IsEmpty());
    EXPECT_THAT(RunOne("p"), HasSubstr("<Container>: {count: 1, type: ArrayOrList}"));
    EXPECT_THAT(Run("set q o.nothing"), ElementsAre("unable to find o.nothing"));
    EXPECT_THAT(Run("set c " + std::string(k_Owner) + " counter"), testing::IsEmpty());
    EXPECT_THAT(Run("setv c 9"), testing::IsEmpty());
    EXPECT_EQ(Owner::s_Counter, 9);
    EXPECT_THAT(Run("set n " + std::string(k_Owner) + " nothing"),
                ElementsAre("unable to find " + std::string(k_Owner) + ".nothing"));
    EXPECT_THAT(RunOne("set t No.Such.Type x"), HasSubstr("FileNotFoundError: Type Not Found No.Such.Type"));

    const Ref<ReflectTreeObject> level = debugger->Set(k_Owner, "Instance.level", "lv");
    EXPECT_EQ(level->GetValue(), Value(3));
    EXPECT_EQ(debugger->Get("lv"), level);
    try
    {
        debugger->Set(k_Owner, "Instance.nope", "v");
        ADD_FAILURE();
    }
    catch (const KeyError& error)
    {
        EXPECT_THAT(error.what(), testing::StartsWith("<MISSING> : nope\n\tInstance: {"));
    }
    echoed.clear();
    debugger->Print(k_Owner, "Instance.x", ReflectObjectPrintOption{});
    EXPECT_THAT(echoed, ElementsAre("$1>\n\tx: {value: 5, path: " OWNER_PATH ".x, }\n"));
    echoed.clear();
    debugger->Print("missing", ReflectObjectPrintOption{});
    EXPECT_THAT(echoed, ElementsAre("<undefined>"));
}

TEST_F(Console, ListsTheCommandsThatHaveHelp)
{
    const std::vector<std::string> lines = Run("help");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "----------------------");
    EXPECT_EQ(lines[1], "命令 : set");
    EXPECT_EQ(lines[4], "命令 : setv");
    EXPECT_EQ(lines[5], "设置变量\r\n    setv <var_name> <var_value>\r\n");
    EXPECT_EQ(lines[7], "命令 : invoke");
    EXPECT_EQ(lines[8], "调用函数\r\n    invoke <var_name> <func_name> <arg_0>,<arg_1>,...\r\n");
    EXPECT_EQ(lines[10], "命令 : top");
    EXPECT_THROW(debugger->parser()->RegisterCommand({.name = "top"}), DuplicateKeyError);
}

TEST(DebuggerArguments, SplitAtCommasOutsideBracketsAndBraces)
{
    std::vector<std::string> args = {"stale"};
    Debugger::SplitStingCommand("1,[2,3],{a:1,b:2}", args);
    EXPECT_THAT(args, ElementsAre("1", "[2,3]", "{a:1,b:2}"));
    Debugger::SplitStingCommand("5", args);
    EXPECT_THAT(args, ElementsAre("5"));
    Debugger::SplitStingCommand("a b,,c", args);
    EXPECT_THAT(args, ElementsAre("a b", "", "c"));
}

} // namespace
} // namespace Palomir
