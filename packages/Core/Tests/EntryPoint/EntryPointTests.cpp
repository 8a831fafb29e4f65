#include "Core/Runtime/EntryPoint/PmrEntryPoint.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

struct Entry : PmrEntryPoint
{
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }

    void OnEnter(std::span<const Value> args) override
    {
        calls += "enter ";
        calls += *args[0].TryGet<std::string>();
        calls += ";";
    }

    void OnExit() override { calls += "exit;"; }

    std::string calls;
};

TEST(EntryPoint, TheBaseStartsCleanAndForwardsEnterAndExitInAnyOrder)
{
    const auto entry = New<Entry>();
    EXPECT_EQ(entry->resultCode(), 0);
    EXPECT_EQ(entry->resultError(), "");
    EXPECT_EQ(entry->runningState(), PmrRunningState::Inactive);
    EXPECT_EQ(entry->debugLogTag(), "");
    EXPECT_FALSE(entry->enableDebugLog());

    const Ref<IPmrEntryPoint> contract = entry;
    contract->Exit();
    const Value args[] = {Value(std::string("main")), Value(3)};
    contract->Enter(args);
    EXPECT_EQ(entry->calls, "exit;enter main;");
}

} // namespace
} // namespace Palomir
