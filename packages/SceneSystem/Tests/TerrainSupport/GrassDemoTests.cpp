/*
 * Drives the small demo components a frame at a time and checks the GUI commands, positions and
 * counters they leave behind. Input is simulated by setting an answer for a control, stepping a
 * frame and clearing the answers so that later frames run without it. Some tests also change
 * process-wide settings, such as instancing support and the vertical sync count, which outlive a
 * single test.
 */
#include "Engine/Application/Application.h"
#include "Engine/Rendering/SystemInfo.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassTrunk.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <limits>

namespace Terrain::VegetationSystem::Tests
{

namespace
{

using namespace TestSupport;
using Kind = GuiCommand::Kind;

// Copies the commands of one kind in drawing order, so an index counts within that kind: entry 2
// of the scroll bars is the third bar, whatever was drawn between them.
std::vector<GuiCommand> Drawn(Kind kind)
{
    std::vector<GuiCommand> drawn;
    std::ranges::copy_if(ImmediateGui::commands(), std::back_inserter(drawn),
                         [&](const GuiCommand& each) { return each.kind == kind; });
    return drawn;
}

TEST(GrassManager, ShowsTheCountAndTakesItFromTheSliderTruncated)
{
    const auto manager = SceneObject::Create("Grass")->AddComponent<GrassManager>();
    StepFrame();
    ASSERT_EQ(Drawn(Kind::Label).size(), 1U);
    EXPECT_EQ(Drawn(Kind::Label)[0].text, "Instance Count: 100000");
    EXPECT_EQ(Drawn(Kind::Label)[0].rect, Rect(265, 25, 200, 30));
    const GuiCommand slider = Drawn(Kind::HorizontalSlider).at(0);
    EXPECT_EQ(slider.rect, Rect(25, 20, 200, 30));
    EXPECT_FLOAT_EQ(slider.leftValue, 1.0f);
    EXPECT_FLOAT_EQ(slider.rightValue, 5000000.0f);

    // The fraction is dropped, not rounded: 1234.75 gives 1234, where rounding would give 1235.
    ImmediateGui::SetAnswer(Kind::HorizontalSlider, 0, 1234.75f);
    StepFrame();
    ImmediateGui::ClearAnswers();
    EXPECT_EQ(manager->instanceCount, 1234);
    // Another frame is stepped so that the label is drawn from the stored count.
    StepFrame();
    EXPECT_EQ(Drawn(Kind::Label)[0].text, "Instance Count: 1234");

    // A slider that answers no number leaves no count rather than an undefined one.
    ImmediateGui::SetAnswer(Kind::HorizontalSlider, 0, std::numeric_limits<float>::quiet_NaN());
    // Converting NaN to an integer is undefined in C++, so the component has to catch it before
    // the cast.
    StepFrame();
    ImmediateGui::ClearAnswers();
    EXPECT_EQ(manager->instanceCount, 0);
}

TEST(MoveCamera, DrivesItsPositionFromThreeScrollBars)
{
    const auto mover = SceneObject::Create("Camera")->AddComponent<MoveCamera>();
    // The height starts outside the bar's range on purpose. With no answer for x and y, x keeps
    // its 5, while 1500 is limited to 1000 minus the thumb size of 1, which is 999.
    mover->transform()->setPosition({5, 1500, -2});
    SystemInfo::supportsInstancing = false;
    ImmediateGui::SetAnswer(Kind::LayoutHorizontalScrollbar, 2, -700.0f);
    StepFrame();
    ImmediateGui::ClearAnswers();
    // The flag is global, so it is put back for the tests that follow.
    SystemInfo::supportsInstancing = true;

    // The y bar's range ends a thumb short of 1000.
    EXPECT_EQ(mover->transform()->position(), Vector3(5, 999, -700));
    const std::vector<GuiCommand> labels = Drawn(Kind::LayoutLabel);
    ASSERT_EQ(labels.size(), 2U);
    EXPECT_EQ(labels[0].text, " ");
    EXPECT_EQ(labels[1].text, "supportsInstancing : False");
    const std::vector<GuiCommand> bars = Drawn(Kind::LayoutHorizontalScrollbar);
    ASSERT_EQ(bars.size(), 3U);
    EXPECT_FLOAT_EQ(bars[0].size, 1.0f);
    EXPECT_FLOAT_EQ(bars[0].leftValue, -1000.0f);
    EXPECT_FLOAT_EQ(bars[0].rightValue, 1000.0f);
}

TEST(FPSCounter, WaitsToBeEnabledThenMeasuresEveryHalfSecondOfRealTime)
{
    // Starts from 1 so that the switch to 0 on enabling can be seen, and so that a disabled
    // counter can be shown to leave it alone.
    Application::environment().vSyncCount = 1;
    const auto counter = SceneObject::Create("FPS")->AddComponent<FPSCounter>();
    EXPECT_EQ(FPSCounter::singleton(), counter);
    EXPECT_FALSE(counter->enabled());
    StepFrames(10);
    EXPECT_EQ(Application::environment().vSyncCount, 1);
    EXPECT_TRUE(Drawn(Kind::Label).empty());

    counter->setEnabled(true);
    // Twenty frames of 0.02 s make 0.4 s, which is less than the half second period, so no rate
    // has been measured yet.
    StepFrames(20, 0.02f);
    EXPECT_EQ(Application::environment().vSyncCount, 0);
    EXPECT_FLOAT_EQ(counter->currentFps(), 0.0f);
    // The rate divides by the fixed period and not by the time that really passed: 27 / 0.5 = 54,
    // while 27 / 0.52 would be about 51.9.
    StepFrames(10, 0.02f);
    // The frame of the start and the 26 up to the first one past half a second, over the period.
    EXPECT_FLOAT_EQ(counter->currentFps(), 54.0f);
    const std::vector<GuiCommand> labels = Drawn(Kind::Label);
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels[0].rect, Rect(0, 0, 30, 30));
    EXPECT_EQ(labels[0].style.fontSize, 24);
    EXPECT_EQ(labels[0].style.textColor, Color(1, 0, 0, 1));
    EXPECT_THAT(labels[0].text, testing::StartsWith("FPS: "));

    DestroyImmediate(counter->sceneObject());
    EXPECT_FALSE(FPSCounter::singleton());
}

TEST(GrassTrunk, OwnsATrunkInTheNearestBand)
{
    const auto trunk = AddAsleep<GrassTrunk>("Trunk");
    trunk->trunkData()->currentDistanceIndex = 3;
    // Activating the sleeping object is what resets the band, so the 3 has to be set before this
    // step.
    trunk->sceneObject()->SetActive(true);
    EXPECT_EQ(trunk->trunkData()->currentDistanceIndex, 0);
    EXPECT_EQ(SceneObject::Create("Demo")->AddComponent<GrassSystemInstancingBufferDemo>()->width, 100);
    EXPECT_EQ(SceneObject::Create("Marker")->AddComponent<TerrainInstancingBehavior>()->materialUseCount, 4);
}

} // namespace

} // namespace Terrain::VegetationSystem::Tests
