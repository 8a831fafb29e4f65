/*
 * Checks when the database asks its callbacks and when it answers from a stored entry or from the
 * caller's default. An entry remembers the frame it was written in, so most of the caching tests
 * set a callback, look a value up, step frames and look again. The last test covers the variables
 * shared through a user context, which answer defaults in the same way but have no callbacks.
 */
#include "Engine/Frame/Time.h"
#include "TestSupport/Frames.h"
#include "TextSystem/Runtime/FMT/FMTDatabase.h"
#include "TextSystem/Runtime/FMT/FMTUserContext.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

// Goes to an absolute frame number and does nothing when the count is already there or beyond.
void StepToFrame(int frame)
{
    while (Time::frameCount() < frame)
    {
        TestSupport::StepFrame();
    }
}

TEST(Database, FetchesAnEntryAgainOnlyOnceItsKeepCountHasPassed)
{
    const Ref<FMTDatabase> database = New<FMTDatabase>();
    int calls = 0;
    // Any other key gives -1 and leaves the counter alone, so a lookup that passed on a wrong key
    // would show.
    database->getIntValueCallback = [&calls](std::string_view key) { return key == "hp" ? 100 + ++calls : -1; };
    StepToFrame(10);
    database->DefineDataValue("hp", 3);
    EXPECT_EQ(database->GetInt("hp", 0), 101);
    for (int frame = 10; frame <= 13; ++frame)
    {
        StepToFrame(frame);
        EXPECT_EQ(database->GetInt("hp", 0), 101) << frame;
    }
    // Fetched in frame 10 with a keep count of 3, the value lasts through 13, as 13 - 10 is not
    // above 3. Frame 14 is the first to ask again.
    StepToFrame(14);
    EXPECT_EQ(database->GetInt("hp", 0), 102);
    EXPECT_EQ(calls, 2);
}

TEST(Database, FetchesADefinedEntryThatWasNeverWritten)
{
    const Ref<FMTDatabase> database = New<FMTDatabase>();
    database->getIntValueCallback = [](std::string_view) { return 5; };
    database->DefineDataValue("gold", 100);
    // An entry never written counts as expired whatever its keep count; otherwise the first lookup
    // would return an unset value.
    EXPECT_TRUE(database->GetDataValue("gold")->expire());
    EXPECT_EQ(database->GetInt("gold", 0), 5);
    EXPECT_FALSE(database->GetDataValue("gold")->expire());
}

TEST(Database, AnswersFloatsAndDoublesWithoutTheirCallbackFromTheDefault)
{
    const Ref<FMTDatabase> database = New<FMTDatabase>();
    EXPECT_EQ(database->GetFloat("x", 2.5f), 2.5f);
    EXPECT_EQ(database->GetDouble("x", 1.25), 1.25);
    // No entry was made; the integer lookup makes one and keeps its default.
    EXPECT_EQ(database->GetInt("x", 7), 7);
    // The default 7 was stored as if it had been fetched, so the entry is now fresh.
    EXPECT_FALSE(database->GetDataValue("x")->expire());

    database->getDoubleValueCallback = [](std::string_view) { return 0.1; };
    EXPECT_EQ(database->GetDouble("y", 0), 0.1);
    EXPECT_EQ(database->GetString("s", "none"), "none");
}

TEST(Database, AsksAnEntrysOwnGettersFirst)
{
    const Ref<FMTDatabase> database = New<FMTDatabase>();
    database->getIntValueCallback = [](std::string_view) { return 1; };
    const Ref<FMTDataValue> entry = database->GetDataValue("e");
    entry->dataValueCallback = FMTDataValueCallback{.getString = [] { return std::string("own"); },
                                                    .getFloat = [] { return 4.5f; },
                                                    .getDouble = [] { return 2.25; }};
    // The entry has getters of its own but none for integers. The answer is then the caller's
    // default, not the 1 of the database callback.
    EXPECT_EQ(database->GetInt("e", -3), -3);
    // Lets the entry expire, since one entry serves all types and a fresh one would answer without
    // asking the next getter.
    TestSupport::StepFrames(2);
    EXPECT_EQ(database->GetString("e", ""), "own");
    TestSupport::StepFrames(2);
    // Also without a database callback for floats.
    EXPECT_EQ(database->GetFloat("e", 0), 4.5f);
    TestSupport::StepFrames(2);
    EXPECT_EQ(database->GetDouble("e", 0), 2.25);
}

TEST(Database, SharesOneNumericCellAmongTheTypes)
{
    const Ref<FMTDataValue> entry = New<FMTDataValue>();
    entry->setFloatValue(1.0f);
    // The cell is read back as raw bits, without conversion: 0x3F800000 is the IEEE 754 pattern of
    // 1.0f.
    EXPECT_EQ(entry->intValue(), 0x3F800000);
    entry->setLongValue(-1);
    EXPECT_EQ(entry->intValue(), -1);
    EXPECT_EQ(entry->writeFrameCount(), Time::frameCount());
}

TEST(Database, KeepsLongValuesWhole)
{
    const Ref<FMTDatabase> database = New<FMTDatabase>();
    // The number is 2^53 + 1, which a double cannot hold, so a detour through one would give
    // ...992.
    database->RegisterCallbacks(
        nullptr, nullptr, [](std::string_view) { return std::int64_t{9007199254740993}; }, nullptr, nullptr);
    EXPECT_EQ(database->GetLong("big", 0), 9007199254740993);
}

TEST(SharedVariables, AnswerTheDefaultForAMissingKey)
{
    const Ref<FMTUserContext> context = New<FMTUserContext>();
    const Ref<FMTSharedVariable> shared = context->sharedVariables();
    shared->SetInt("a", 1);
    shared->SetInt("a", 2);
    shared->SetFloat("f", 0.5f);
    shared->SetValue("v", Value("x"));
    EXPECT_EQ(shared->GetInt("a", 0), 2);
    EXPECT_EQ(shared->GetFloat("f", 0), 0.5f);
    EXPECT_EQ(shared->GetValue("v", nullptr), Value("x"));
    EXPECT_EQ(shared->GetInt("b", 9), 9);
    context->userInt = 3;
    // `shared` was taken before this call and answers the default afterwards, so clearing reaches
    // variables that a caller already holds.
    context->Clear();
    EXPECT_EQ(context->userInt, 0);
    EXPECT_EQ(shared->GetInt("a", 0), 0);
}

} // namespace
} // namespace Palomir
