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
TEST(EngineLogDeathTest, AWorkerThreadIsStoppedAtItsFirstLine)
{
    if (!MainThread::isChecked())
    {
        GTEST_SKIP() << "Only the sanitizer builds check the thread.";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::thread([] { EngineLog::Info("from a worker"); }).join(),
                 "EngineLog is for the main thread only, and was called from another thread");
    EXPECT_DEATH(std::thread([] { Random::value(); }).join(), "Random is for the main thread only");
    EXPECT_TRUE(MainThread::IsCurrent());
    EngineLog::setWritesToConsole(false);
    EngineLog::Info("from the main thread");
}

} // namespace
} // namespace Engine
