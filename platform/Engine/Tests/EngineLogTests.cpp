#include "Base/Objects/MainThread.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Random.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine
{
namespace
{

// The log and the shared random numbers are not guarded: a worker thread that used them would race with the frame.
// The sanitizer builds stop it; the others pay nothing for the check, and must not stop a shipped game over it.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(undefined_behavior_sanitizer)
TEST(EngineLogDeathTest, AWorkerThreadIsStoppedAtItsFirstLine)
{
    ASSERT_TRUE(MainThread::isChecked());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { EngineLog::Info("from a worker"); }).join(),
                 "EngineLog is for the main thread only, and was called from another thread");
    EXPECT_DEATH(std::thread([] { Random::value(); }).join(), "Random is for the main thread only");
    EXPECT_TRUE(MainThread::IsCurrent());
    EngineLog::setWritesToConsole(false);
    EngineLog::Info("from the main thread");
}
#else
TEST(EngineLog, AnOptimisedBuildDoesNotCheckTheThread)
{
    ASSERT_FALSE(MainThread::isChecked());
    EngineLog::setWritesToConsole(false);
    // The main thread waits, so the worker's line races with nothing.
    std::thread([] {
        EXPECT_FALSE(MainThread::IsCurrent());
        MainThread::Require("EngineLog");
        EngineLog::Info("from a worker");
    }).join();
    EXPECT_TRUE(MainThread::IsCurrent());
}
#endif

} // namespace
} // namespace Engine
