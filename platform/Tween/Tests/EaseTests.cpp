#include "Tween/Ease.h"

#include <gtest/gtest.h>

namespace Engine
{
TEST(Eases, EveryCurveRunsFromZeroToOne)
{
    for (int code = 0; code <= static_cast<int>(Ease::InOutFlash); ++code)
    {
        EXPECT_EQ(EasedValue(0, 1, -1, static_cast<Ease>(code)), 0) << code;
        EXPECT_EQ(EasedValue(0, 1, 2, static_cast<Ease>(code)), 1) << code;
    }
}

TEST(Eases, CodesGiveTheirTextbookValues)
{
    const std::tuple<int, float, float> cases[] = {
        {0, 0.25f, 0.4375f},  {1, 0.25f, 0.25f},      {2, 0.25f, 0.07612f},  {3, 0.25f, 0.38268f},
        {4, 0.25f, 0.14645f}, {5, 0.25f, 0.0625f},    {7, 0.75f, 0.875f},    {9, 0.5f, 0.875f},
        {11, 0.5f, 0.0625f},  {16, 0.25f, 0.015625f}, {17, 0.5f, 0.03125f},  {21, 0.5f, 0.86603f},
        {26, 0.5f, -0.0877f}, {28, 0.25f, -0.09968f}, {30, 0.25f, 0.47266f}, {30, 0.5f, 0.765625f},
        {30, 0.8f, 0.94f},    {30, 0.95f, 0.98453f},  {36, 0.01f, 1},        {99, 0.25f, 0.4375f},
    };
    for (const auto& [code, time, value] : cases)
    {
        EXPECT_NEAR(EasedValue(0, 1, time, static_cast<Ease>(code)), value, 1e-4f) << code << " at " << time;
    }
    EXPECT_NEAR(EasedValue(0, 1, 0.1f, Ease::OutElastic, {1}), 1.25f, 1e-4f);
    EXPECT_NEAR(EasedValue(0, 1, 0.4f, Ease::InOutElastic, {1}), -0.11746f, 1e-4f);
    EXPECT_FLOAT_EQ(EasedValue(10, 20, 0.375f, Ease::Flash, {4}), 15);
}
} // namespace Engine
