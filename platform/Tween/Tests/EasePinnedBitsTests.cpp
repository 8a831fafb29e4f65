#include "TestSupport/FloatBits.h"
#include "Tween/Ease.h"

#include <gtest/gtest.h>

namespace Engine
{
// Eases built on sines and powers keep their bits on every processor; each expectation is the result's bits in hex.
TEST(Eases, CurvesOnSinesAndPowersGiveTheirPinnedBits)
{
    const std::tuple<Ease, float, const char*> cases[] = {
        {Ease::InSine, 0.3f, "bf9e5784"},        {Ease::OutSine, 0.7f, "408795e1"},
        {Ease::InOutSine, 0.45f, "3f73d5ac"},    {Ease::InExpo, 0.6f, "bfc80000"},
        {Ease::OutExpo, 0.15f, "40219baa"},      {Ease::InOutExpo, 0.8f, "409e4000"},
        {Ease::InElastic, 0.65f, "bf73f4e6"},    {Ease::OutElastic, 0.2f, "407276f2"},
        {Ease::InOutElastic, 0.35f, "c02f6243"}, {Ease::InCirc, 0.4f, "bfb53292"},
        {Ease::OutBounce, 0.55f, "405011ec"},    {Ease::InOutBack, 0.3f, "c0235141"},
        {Ease::InOutElastic, 0.54f, "40d3661a"},
    };
    for (const auto& [ease, time, bits] : cases)
    {
        EXPECT_EQ(Bits(EasedValue(-2, 5, time, ease)), bits) << static_cast<int>(ease) << " at " << time;
    }
    EXPECT_EQ(Bits(EasedValue(0, 1, 0.3f, Ease::OutElastic, {1.5f, 0.4f})), "3f5c3910");
}
} // namespace Engine
