/*
 * Drives the spline scene controller through frames and looks at the lines it draws from its child
 * points. The children are its input: with four the spline line stays empty, and the fifth brings
 * the curves to life.
 */
#include "Core/Runtime/Curves/SplineSceneController.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

namespace Palomir::Curves
{
TEST(SplineSceneController, ShowsCurvesOnceItHasFiveChildren)
{
    const TestSupport::LogCapture log;
    const auto sample = SceneObject::Create()->AddComponent<SplineSceneController>();
    const auto addPoint = [&](float x) {
        SceneObject::Create("Point", sample->transform())->transform()->setPosition({x, 0, 0});
    };
    std::ranges::for_each(std::array{0.0f, 1.0f, 2.0f, 3.1f}, addPoint);
    TestSupport::StepFrame();
    EXPECT_THAT(sample->generatedSpline->positions, testing::IsEmpty());

    addPoint(4.1f);
    TestSupport::StepFrames(2);
    ASSERT_EQ(sample->generatedCubic.size(), 1u);
    EXPECT_EQ(sample->generatedCubic[0]->name(), "CubicBezierCurve_0");
    EXPECT_EQ(log.Count("divisions 13"), 2);
    // Position 16 is already the fifth point, so the chordal line runs through the last child.
    EXPECT_THAT(sample->generatedSplineChordal->positions.at(16), IsNear(Vector3(4.1f, 0, 0)));
}
} // namespace Palomir::Curves
