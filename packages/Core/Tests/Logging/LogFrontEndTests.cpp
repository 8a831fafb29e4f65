/*
 * Compares the complete lines that the logging front ends build, reads the on-screen overlay back
 * from the GUI commands, and measures debug shapes by the lines they leave. Frames are stepped by
 * hand: a step moves the time shown in prefixes, draws the overlay and lets timed lines expire.
 * Most expected texts are matched whole, so a changed space or a reordered prefix fails a test.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/DebugExtension.h"
#include "Core/Runtime/Logging/NamedLogTarget.h"
#include "Core/Runtime/Logging/PmrDebugBehaviour.h"
#include "Core/Runtime/Logging/PmrDev.h"
#include "Core/Runtime/Logging/PmrLocalLog.h"
#include "Engine/Application/Application.h"
#include "Engine/DebugDrawing/DebugLines.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

using testing::ElementsAre;
using testing::Pair;

// Serves as a named target and as the owner of a local log. One flag answers for both
// enableDebugLog and enableLocalLog, and it starts off. The description names only
// setEnableLocalLog, and the test of method listings relies on that.
struct Speaker : INamedLogTarget, ISupportPmrLocalLog
{
    PMR_REFLECT_TEMPLATE(Speaker) { PMR_METHOD(setEnableLocalLog); }

public:
    std::string debugLogTag() const override { return tag; }
    bool enableDebugLog() const override { return isOn; }
    Ref<PmrLocalLog> localLog() const override { return log; }
    bool enableLocalLog() const override { return isOn; }
    void setEnableLocalLog(bool enable) override { isOn = enable; }

    std::string tag;
    bool isOn = false;
    Ref<PmrLocalLog> log = New<PmrLocalLog>("Grid", "[Scene]", PmrLocalLog::PrefixMode::SQBracketSpace, false);
};

std::vector<std::pair<std::string, int>> TextsOnScreen()
{
    // The overlay is drawn during a frame, so one has to pass before the commands show the current
    // state.
    StepFrame();
    std::vector<std::pair<std::string, int>> texts;
    for (const GuiCommand& command : ImmediateGui::commands())
    {
        if (command.kind == GuiCommand::Kind::LayoutBox)
        {
            texts.emplace_back(command.text, command.style.fontSize);
        }
    }
    return texts;
}

TEST(LogFrontEnd, LinesCarryTheirTypeAndTime)
{
    const LogCapture log;
    StepFrame(1.5f);
    // Without arguments the text is not treated as a format, so its braces survive. The next call
    // has an argument and gets its placeholder filled, and its type comes before the time instead
    // of after it.
    PmrDebug::LogError("{x}");
    PmrDebug::LogError("a{0}", "b");
    PmrDebug::LogFatal("n={0}", 3);
    PmrDebug::TODOFormat("{0}", true);
    PmrDev::LogDebug("{0}", 1);
    PmrDev::LogError("{x}");
    EXPECT_THAT(log.messages(), ElementsAre("[1.5]  [ERROR] {x}", "[ERROR] [1.5] ab", "[1.5] [FATAL] [ERROR] n=3",
                                            "[WARNING][TODO] [1.5] True", "[DEBUG]\t1", "[DEBUG_DEV]\t{x}"));
    EXPECT_EQ(log.errors().size(), 4u);
    // Parts are joined up to the first missing one, so the c behind nullopt is left out.
    EXPECT_EQ(PmrDebug::LogPrefix("", "P", "a", std::nullopt, "c"), "[1.5] P a");
}

TEST(LogFrontEnd, TheOverlayKeepsFatalLinesFromBeforeItWasShown)
{
    const LogCapture log;
    // The overlay is still hidden here. A fatal line is kept for later, while an ordinary overlay
    // line is lost.
    PmrDebug::LogFatal("kept");
    PmrDebug::LogOnGUI("dropped");
    SceneObject::Find("[Runtime]PmrDebug")->GetComponent<PmrDebugBehaviour>()->m_DisplayGUI = true;
    PmrDebug::LogOnGUIWarning("shown");
    EXPECT_THAT(TextsOnScreen(),
                ElementsAre(Pair("[0] [FATAL] [ERROR] kept", 18), Pair("[0] [OnGUI] [LOG] shown", 18)));
    EXPECT_EQ(ImmediateGui::commands().front().rect, Rect(0, 0, 968, 548));

    Application::NotifyQuit();
    // After the quit notice no object for static texts is created any more.
    PmrDebug::AddStaticTextLog(New<PmrGUIStaticTextLayout>());
    EXPECT_FALSE(SceneObject::Find("[Runtime]PmrDebugStaticText"));
}

TEST(LogFrontEnd, StaticTextsAreListedOnceAndScaledToTheScreen)
{
    // Turns the screen on its side, which changes the font size from 18 to 21.
    std::swap(Application::environment().screenWidth, Application::environment().screenHeight);
    const auto layout = New<PmrGUIStaticTextLayout>();
    PmrDebug::AddStaticTextLog(layout);
    PmrDebug::AddStaticTextLog(layout);
    // Set after the layout was added: the overlay reads the message when it draws. Adding the same
    // layout twice still gives one text.
    layout->message = "fps";
    EXPECT_THAT(TextsOnScreen(), ElementsAre(Pair("fps", 21)));
    PmrDebug::CloseDebugDisplay();
    EXPECT_TRUE(TextsOnScreen().empty());
}

TEST(LogFrontEnd, ANamedTargetFallsBackOnItsTypeAndCanBeSilenced)
{
    const LogCapture log;
    const auto speaker = New<Speaker>();
    NamedLogTargetUtils::LogInvokeBegin(*speaker, "Run");
    // With forcing off, the target's own flag decides: the next line is silent, and the one after
    // isOn is set gets through.
    NamedLogTargetUtils::forceEnableDebugLog = false;
    NamedLogTargetUtils::DevLog(*speaker, "silent");
    speaker->isOn = true;
    speaker->tag = "S";
    NamedLogTargetUtils::DevLog(*speaker, "t", "{0}", 5);
    EXPECT_THAT(log.messages(),
                ElementsAre(testing::EndsWith(".Speaker.Run() "), "[DEBUG]<DevLog> S tag = t message = 5"));
}

TEST(LogFrontEnd, ALocalLogNeedsBothSwitchesAndBuildsItsPrefixOnce)
{
    const LogCapture log;
    const auto speaker = New<Speaker>();
    speaker->log->Log("[LOG]", "off");
    speaker->log->setEnabled(true);
    // The log is on by now, but its owner's flag is still off, so nothing is written.
    PmrLocalLogExtension::LocalLog(*speaker, "off");
    // Enabling the log a second time must not put [Scene] and [Grid] in front twice.
    speaker->log->setEnabled(true);
    speaker->isOn = true;
    PmrLocalLogExtension::LocalLog(*speaker, "x", "y");
    PmrLocalLogExtension::LocalDebug(*speaker, "{0}/{1}", {1, "b"});
    EXPECT_THAT(log.messages(), ElementsAre("[0] [Scene] [Grid] [LOG] xy", "[0] [Scene] [Grid] [DEBUG] 1/b"));
}

TEST(DebugShapes, TimedLinesLieOnTheirShapeAndExpire)
{
    // A clear colour is drawn as white. The circle has radius 2 and lasts one second.
    DebugExtension::DebugCircle(Vector3::zero, Color::clear, 2, 1.0f);
    ASSERT_EQ(DebugLines::lines().size(), 90u);
    for (const DebugLine& line : DebugLines::lines())
    {
        // Allows for rounding in the computed points, each of which should lie 2 from the centre.
        EXPECT_NEAR(line.end.xz().magnitude(), 2, 1e-4);
        EXPECT_EQ(line.color, Color::white);
    }
    DebugExtension::DebugWireSphere(Vector3::zero);
    DebugExtension::DebugBounds(Bounds(Vector3::zero, Vector3::one));
    EXPECT_EQ(DebugLines::lines().size(), 90u + 108 + 12);
    // The sphere and the box were given no duration and are gone after one step. The circle has
    // half a second left and goes with the second step.
    StepFrame(0.5f);
    EXPECT_EQ(DebugLines::lines().size(), 90u);
    StepFrame(0.5f);
    EXPECT_TRUE(DebugLines::lines().empty());
}

TEST(DebugShapes, GizmosFillTheirBoundsAndRestoreTheColour)
{
    // Grows a box around all lines of the current shape and compares its corners with the expected
    // ones. The step at the end clears the commands, so that the next shape is measured alone.
    const auto expectReach = [](Vector3 min, Vector3 max) {
        // Starts from a point of the shape itself, since a box that began at the origin would
        // always include the origin. The shape must have drawn at least one line.
        Bounds reach(Gizmos::commands().front().start, Vector3::zero);
        for (const GizmoCommand& line : Gizmos::commands())
        {
            reach.Encapsulate(line.start);
            reach.Encapsulate(line.end);
            EXPECT_EQ(line.color, Color::red);
        }
        EXPECT_LT(Vector3::Distance(reach.min(), min) + Vector3::Distance(reach.max(), max), 0.02f)
            << ToText(reach.center);
        StepFrame();
    };
    Gizmos::color = Color::blue;
    // The reach ends at y 0 and 4, so the round ends lie between the two points and do not stick
    // out beyond them.
    DebugExtension::DrawCapsule(Vector3::zero, Vector3(0, 4, 0), Color::red, 1);
    expectReach({-1, 0, -1}, {1, 4, 1});
    // 60 degrees is the whole opening: 30 to each side at radius 2 gives 2 * sin 30 = 1 along z.
    DebugExtension::DrawFan(Vector3::zero, Vector3::right, Vector3::up, 2, 60, Color::red);
    expectReach({0, 0, -1}, {2, 0, 1});
    // Here the angle is measured from the axis to the side: length 2 at 45 degrees gives a base
    // radius of 2 * tan 45 = 2.
    DebugExtension::DrawCone(Vector3::zero, Vector3(0, 0, 2), Color::red, 45);
    expectReach({-2, -2, 0}, {2, 2, 2});
    DebugExtension::DrawCylinder(Vector3::zero, Vector3(3, 0, 0), Color::red, 1);
    expectReach({0, -1, -1}, {3, 1, 1});
    DebugExtension::DrawArrow(Vector3::zero, Vector3(0, 3, 0), Color::red);
    expectReach({-0.268f, 0, -0.268f}, {0.268f, 3, 0.268f});
    // The matrix moves the cube to x = 5 and the offset lifts its centre to y = 1. With edges of 2
    // it spans 4 to 6, 0 to 2 and -1 to 1.
    DebugExtension::DrawLocalCube(Matrix4x4::Translate({5, 0, 0}), {2, 2, 2}, Color::red, Vector3::up);
    expectReach({4, 0, -1}, {6, 2, 1});
    // Each shape was drawn in red, yet the colour set before them is back.
    EXPECT_EQ(Gizmos::color, Color::blue);
}

TEST(DebugShapes, APathUsesItsFirstPointsAndMayClose)
{
    const std::vector<Vector3> points{Vector3::zero, Vector3::up, Vector3::right, Vector3::one};
    DebugExtension::DrawPath(points, 3, Vector3::zero, 0.1f, true);
    // Three points joined in a closed path make three segments, and each point is marked with
    // three more lines. The fourth point is not used.
    EXPECT_EQ(Gizmos::commands().size(), 3u + 3 * 3);
    // A count larger than the list is refused, not cut down to four.
    EXPECT_THROW(DebugExtension::DrawPath(points, 5, Vector3::zero), RangeError);
}

TEST(DebugShapes, MethodsAreListedByNameOrSignature)
{
    // ToString is not in Speaker's own description, so inherited methods are listed as well.
    EXPECT_EQ(DebugExtension::MethodsOfType(TypeOf<Speaker>()), "setEnableLocalLog\nToString\n");
    EXPECT_THAT(DebugExtension::MethodsOfObject(*New<Speaker>(), true),
                testing::StartsWith("void setEnableLocalLog(bool)\n"));
}

} // namespace
} // namespace Palomir
