/*
 * Checks how the reasons for switching input off and the delayed switching back on work together,
 * with a delay of one second against stepped time. A reason that still holds keeps input off until
 * the delay runs out or that reason is withdrawn.
 */
#include "Core/Tests/TestApplication.h"
#include "Engine/Canvas/EventSystem.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

class Gating : public testing::Test
{
protected:
    Gating()
    {
        application->eventSystem = input;
        application->eventSystemEnableTime = 1.0f;
    }

    Ref<TestApplication> application = TestApplication::Create();
    Ref<EventSystem> input = application->AddComponent<EventSystem>();
};

TEST_F(Gating, TheTimedEnableClearsNoReason)
{
    application->DisableEventSystem(false, 1);
    application->DisableEventSystem(false, 2);
    application->EnableEventSystem(1);
    EXPECT_FALSE(input->enabled());
    StepSeconds(1.1f);
    EXPECT_TRUE(input->enabled());

    // Reason 2 still holds, so withdrawing another reason leaves input off until the delay has passed again.
    application->DisableEventSystem(false, 3);
    application->EnableEventSystem(3);
    EXPECT_FALSE(input->enabled());
    application->EnableEventSystem(2);
    EXPECT_TRUE(input->enabled());
}

TEST_F(Gating, ANewReasonRestartsTheDelay)
{
    // At 1.2 seconds after the first reason but 0.6 after the second, input must still be off; the
    // third step makes it 1.2 after the second.
    application->DisableEventSystem(true, 0);
    StepSeconds(0.6f);
    application->DisableEventSystem(true, 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(input->enabled());
    StepSeconds(0.6f);
    EXPECT_TRUE(input->enabled());
}

} // namespace
} // namespace Palomir
