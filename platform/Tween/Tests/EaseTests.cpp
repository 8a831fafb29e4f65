/*
 * Checks EasedValue, which goes from a start to an end value by an ease, a time and an optional
 * shape. All calls but one run from 0 to 1, so the result is the bare curve. One test holds both
 * ends exactly, one ties the number of an ease to a known value, and the last walks a table with
 * one column for each shared time. Failures print the ease as a number, which is how a broken
 * curve is traced back to its row.
 */
#include "Tween/Ease.h"

#include <gtest/gtest.h>

#include <iterator>

namespace Engine
{
// Times of -1 and 2 lie outside the curve, so the value must be held at its ends and not carried
// on. The comparison is exact because some equations miss their ends by a little: the in elastic
// with amplitude 1 and period 0.3 comes to about -0.00049 at time 0, which is -2^-10 times a sine
// of one half. An ease that only followed its equation would fail here.
TEST(Eases, EveryCurveRunsFromZeroToOne)
{
    // The loop runs over numbers, so an ease added below InOutFlash is covered without a change
    // here. INTERNAL_Zero, whose row further down is 1 throughout, does not keep this rule and
    // must stay out of the range.
    for (int code = 0; code <= static_cast<int>(Ease::InOutFlash); ++code)
    {
        EXPECT_EQ(EasedValue(0, 1, -1, static_cast<Ease>(code)), 0) << code;
        EXPECT_EQ(EasedValue(0, 1, 2, static_cast<Ease>(code)), 1) << code;
    }
}

// Eases are given by number and not by name, so reordering or inserting enumerators fails here
// even though code that uses the names would still build.
TEST(Eases, CodesGiveTheirTextbookValues)
{
    // Code 0 and code 99 both give 0.4375 at 0.25, which is 1 - 0.75^2, so an unset or unknown
    // ease falls back to the out quad. Code 26 shows the overshoot used when no shape is passed:
    // 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0877. The four rows of code 30 land on the four arcs
    // of the bounce, whose borders are near 0.364, 0.727 and 0.909.
    const std::tuple<int, float, float> cases[] = {
        {0, 0.25f, 0.4375f},  {1, 0.25f, 0.25f},      {2, 0.25f, 0.07612f},  {3, 0.25f, 0.38268f},
        {4, 0.25f, 0.14645f}, {5, 0.25f, 0.0625f},    {7, 0.75f, 0.875f},    {9, 0.5f, 0.875f},
        {11, 0.5f, 0.0625f},  {16, 0.25f, 0.015625f}, {17, 0.5f, 0.03125f},  {21, 0.5f, 0.86603f},
        {26, 0.5f, -0.0877f}, {28, 0.25f, -0.09968f}, {30, 0.25f, 0.47266f}, {30, 0.5f, 0.765625f},
        {30, 0.8f, 0.94f},    {30, 0.95f, 0.98453f},  {36, 0.01f, 1},        {99, 0.25f, 0.4375f},
    };
    for (const auto& [code, time, value] : cases)
    {
        // The expected values are rounded to about five decimals, so a tighter tolerance would
        // fail on the rounding alone.
        EXPECT_NEAR(EasedValue(0, 1, time, static_cast<Ease>(code)), value, 1e-4f) << code << " at " << time;
    }
    // A period left out counts as 0.3, so s is 0.075 and the value is 1 + 2^-1 * sin(30 degrees) =
    // 1.25.
    EXPECT_NEAR(EasedValue(0, 1, 0.1f, Ease::OutElastic, {1}), 1.25f, 1e-4f);
    // In-out uses 0.45 for a missing period: u is -0.2 and s is 0.1125, which gives -0.125 *
    // sin(-250 degrees) = -0.11746. With 0.3 it would be -0.0625, as the row for that period
    // shows.
    EXPECT_NEAR(EasedValue(0, 1, 0.4f, Ease::InOutElastic, {1}), -0.11746f, 1e-4f);
    // Four passes put time 0.375 at 1.5, halfway back on the second pass, so the curve is at 0.5.
    // The result 15 also shows that the second argument is the end value and not the change, which
    // would give 20.
    EXPECT_FLOAT_EQ(EasedValue(10, 20, 0.375f, Ease::Flash, {4}), 15);
}

/// Every curve against its textbook equation, evaluated apart from this code in double precision (b = 0, c = 1, d = 1):
/// sine 1 - cos(t pi/2), sin(t pi/2), (1 - cos(pi t)) / 2; the powers t^n, 1 - (1 - t)^n and their halves (2t)^n / 2,
/// 1 - (2 - 2t)^n / 2; expo 2^(10(t - 1)) and 1 - 2^(-10t), 0 at t = 0 and 1 at t = 1; circ 1 - sqrt(1 - t^2) and
/// sqrt(1 - (t - 1)^2); back t^2((s + 1)t - s), (t - 1)^2((s + 1)(t - 1) + s) + 1, in-out with s x 1.525; out bounce
/// as the four arcs 7.5625 t^2 (+ 0.75, 0.9375, 0.984375 about 1.5, 2.25, 2.625 over 2.75), in bounce 1 - out(1 - t);
/// elastic with amplitude a (1 when below 1), period p (0.3, or 0.45 in-out, when 0) and s = p / (2 pi) asin(1 / a):
/// in -a 2^(10(t - 1)) sin((t - 1 - s) 2 pi / p), out a 2^(-10t) sin((t - s) 2 pi / p) + 1, in-out with u = 2t - 1 the
/// in form's -a/2 2^(10u) sin((u - s) 2 pi / p) below the middle and the out form's 1 + a/2 2^(-10u) sin((u - s) 2 pi /
/// p) from it. The flashes, which no textbook has, are their curve (linear, in, out and in-out quad) over a triangle
/// wave: floor(a) passes, at least one, each out and back in turn.
constexpr float k_TableTimes[] = {0.1f, 0.25f, 0.4f, 0.54f, 0.75f, 0.9f};

// Rows that differ only in their shape show which parameters matter. In and out elastic give the
// same values for the periods 0 and 0.3, while in-out elastic does not. The flashes with 1 and
// with 1.70158 agree, since only whole passes count.
TEST(Eases, EveryCurveFollowsItsTextbookEquationForEveryShape)
{
    struct Row
    {
        Ease ease;
        EaseShape shape;
        // Holds one value for each entry of k_TableTimes, in the same order. A time added there
        // needs a new value in every row, as a shorter list still compiles and is filled up with
        // zeros.
        float values[std::size(k_TableTimes)];
    };
    // clang-format off
    const Row rows[] = {
        {Ease::Linear, {1.70158f, 0.0f}, {0.1f, 0.25f, 0.4f, 0.54f, 0.75f, 0.9f}},
        {Ease::InSine, {1.70158f, 0.0f}, {0.01231166f, 0.07612047f, 0.190983f, 0.3386881f, 0.6173166f, 0.8435655f}},
        {Ease::OutSine, {1.70158f, 0.0f}, {0.1564345f, 0.3826834f, 0.5877853f, 0.7501111f, 0.9238795f, 0.9876883f}},
        {Ease::InOutSine, {1.70158f, 0.0f}, {0.02447174f, 0.1464466f, 0.3454915f, 0.5626666f, 0.8535534f, 0.9755283f}},
        {Ease::InQuad, {1.70158f, 0.0f}, {0.01f, 0.0625f, 0.16f, 0.2916f, 0.5625f, 0.81f}},
        {Ease::OutQuad, {1.70158f, 0.0f}, {0.19f, 0.4375f, 0.64f, 0.7884f, 0.9375f, 0.99f}},
        {Ease::InOutQuad, {1.70158f, 0.0f}, {0.02f, 0.125f, 0.32f, 0.5768f, 0.875f, 0.98f}},
        {Ease::InCubic, {1.70158f, 0.0f}, {0.001f, 0.015625f, 0.064f, 0.157464f, 0.421875f, 0.729f}},
        {Ease::OutCubic, {1.70158f, 0.0f}, {0.271f, 0.578125f, 0.784f, 0.902664f, 0.984375f, 0.999f}},
        {Ease::InOutCubic, {1.70158f, 0.0f}, {0.004f, 0.0625f, 0.256f, 0.610656f, 0.9375f, 0.996f}},
        {Ease::InQuart, {1.70158f, 0.0f}, {0.0001f, 0.00390625f, 0.0256f, 0.08503056f, 0.3164062f, 0.6561f}},
        {Ease::OutQuart, {1.70158f, 0.0f}, {0.3439f, 0.6835938f, 0.8704f, 0.9552254f, 0.9960938f, 0.9999f}},
        {Ease::InOutQuart, {1.70158f, 0.0f}, {0.0008f, 0.03125f, 0.2048f, 0.6418035f, 0.96875f, 0.9992f}},
        {Ease::InQuint, {1.70158f, 0.0f}, {1e-05f, 0.0009765625f, 0.01024f, 0.0459165f, 0.2373047f, 0.59049f}},
        {Ease::OutQuint, {1.70158f, 0.0f}, {0.40951f, 0.7626953f, 0.92224f, 0.9794037f, 0.9990234f, 0.99999f}},
        {Ease::InOutQuint, {1.70158f, 0.0f}, {0.00016f, 0.015625f, 0.16384f, 0.6704592f, 0.984375f, 0.99984f}},
        {Ease::InExpo, {1.70158f, 0.0f}, {0.001953125f, 0.005524272f, 0.015625f, 0.04123462f, 0.1767767f, 0.5f}},
        {Ease::OutExpo, {1.70158f, 0.0f}, {0.5f, 0.8232233f, 0.9375f, 0.9763169f, 0.9944757f, 0.9980469f}},
        {Ease::InOutExpo, {1.70158f, 0.0f}, {0.001953125f, 0.015625f, 0.125f, 0.7128254f, 0.984375f, 0.9980469f}},
        {Ease::InCirc, {1.70158f, 0.0f}, {0.005012563f, 0.03175416f, 0.08348486f, 0.158335f, 0.3385622f, 0.5641101f}},
        {Ease::OutCirc, {1.70158f, 0.0f}, {0.4358899f, 0.6614378f, 0.8f, 0.8879189f, 0.9682458f, 0.9949874f}},
        {Ease::InOutCirc, {1.70158f, 0.0f}, {0.01010205f, 0.0669873f, 0.2f, 0.6959592f, 0.9330127f, 0.9898979f}},
        {Ease::InElastic, {1.0f, 0.0f}, {0.001953125f, -0.005524272f, 0.015625f, -0.04033355f, 0.08838835f, -0.25f}},
        {Ease::InElastic, {1.70158f, 0.0f}, {0.001953125f, -0.005524272f, 0.015625f, -0.05213644f, -0.1223789f, 0.3461398f}},
        {Ease::InElastic, {1.0f, 0.3f}, {0.001953125f, -0.005524272f, 0.015625f, -0.04033355f, 0.08838835f, -0.25f}},
        {Ease::InElastic, {1.70158f, 0.3f}, {0.001953125f, -0.005524272f, 0.015625f, -0.05213644f, -0.1223789f, 0.3461398f}},
        {Ease::InElastic, {1.70158f, 0.6f}, {-0.001953125f, 0.007605409f, 0.015625f, -0.0521476f, -0.03140657f, 0.8461398f}},
        {Ease::InElastic, {2.5f, 0.25f}, {-0.004210551f, 0.005524272f, 0.008402628f, -0.05767782f, 0.1767767f, 0.2688841f}},
        {Ease::OutElastic, {1.0f, 0.0f}, {1.25f, 0.9116117f, 1.03125f, 0.9926815f, 1.005524f, 0.9980469f}},
        {Ease::OutElastic, {1.70158f, 0.0f}, {1.84614f, 0.7008444f, 1.105767f, 0.9616722f, 1.005524f, 0.9980469f}},
        {Ease::OutElastic, {1.0f, 0.3f}, {1.25f, 0.9116117f, 1.03125f, 0.9926815f, 1.005524f, 0.9980469f}},
        {Ease::OutElastic, {1.70158f, 0.3f}, {1.84614f, 0.7008444f, 1.105767f, 0.9616722f, 1.005524f, 0.9980469f}},
        {Ease::OutElastic, {1.70158f, 0.6f}, {1.34614f, 1.27478f, 0.9567325f, 0.9616752f, 1.007605f, 1.001953f}},
        {Ease::OutElastic, {2.5f, 0.25f}, {2.077901f, 0.8232233f, 0.9663895f, 1.033127f, 0.9944757f, 0.9989497f}},
        {Ease::InOutElastic, {1.0f, 0.0f}, {0.0003391566f, 0.01196944f, -0.1174616f, 0.8741109f, 0.9880306f, 0.9996608f}},
        {Ease::InOutElastic, {1.70158f, 0.0f}, {-0.002308911f, 0.02579667f, -0.05860307f, 1.229459f, 1.001858f, 0.9970128f}},
        {Ease::InOutElastic, {1.0f, 0.3f}, {-0.0009765625f, -0.0078125f, -0.0625f, 1.030018f, 1.007812f, 1.000977f}},
        {Ease::InOutElastic, {1.70158f, 0.3f}, {-0.003305234f, -0.02644187f, -0.211535f, 1.423213f, 0.9891831f, 0.9986479f}},
        {Ease::InOutElastic, {1.70158f, 0.6f}, {0.001352109f, -0.01081687f, 0.08653496f, 1.101653f, 0.9735581f, 1.003305f}},
        {Ease::InOutElastic, {2.5f, 0.25f}, {0.00485969f, 0.015625f, -0.2337659f, 1.717649f, 0.984375f, 1.003653f}},
        {Ease::InBack, {1.0f, 0.0f}, {-0.008f, -0.03125f, -0.032f, 0.023328f, 0.28125f, 0.648f}},
        {Ease::InBack, {1.70158f, 0.0f}, {-0.01431422f, -0.06413656f, -0.09935168f, -0.07077913f, 0.1825903f, 0.591172f}},
        {Ease::InBack, {2.5f, 0.0f}, {-0.0215f, -0.1015625f, -0.176f, -0.177876f, 0.0703125f, 0.5265f}},
        {Ease::OutBack, {1.0f, 0.0f}, {0.352f, 0.71875f, 0.928f, 1.016928f, 1.03125f, 1.008f}},
        {Ease::OutBack, {1.70158f, 0.0f}, {0.408828f, 0.8174097f, 1.029028f, 1.097093f, 1.064137f, 1.014314f}},
        {Ease::OutBack, {2.5f, 0.0f}, {0.4735f, 0.9296875f, 1.144f, 1.188324f, 1.101562f, 1.0215f}},
        {Ease::InOutBack, {1.0f, 0.0f}, {-0.0204f, -0.0328125f, 0.1584f, 0.6622864f, 1.032812f, 1.0204f}},
        {Ease::InOutBack, {1.70158f, 0.0f}, {-0.03751855f, -0.09968184f, 0.08992579f, 0.6985093f, 1.099682f, 1.037519f}},
        {Ease::InOutBack, {2.5f, 0.0f}, {-0.057f, -0.1757812f, 0.012f, 0.739732f, 1.175781f, 1.057f}},
        {Ease::InBounce, {1.70158f, 0.0f}, {0.011875f, 0.02734375f, 0.2275f, 0.194775f, 0.5273438f, 0.924375f}},
        {Ease::OutBounce, {1.70158f, 0.0f}, {0.075625f, 0.4726562f, 0.91f, 0.750225f, 0.9726562f, 0.988125f}},
        {Ease::InOutBounce, {1.70158f, 0.0f}, {0.03f, 0.1171875f, 0.34875f, 0.5242f, 0.8828125f, 0.97f}},
        {Ease::Flash, {1.0f, 0.0f}, {0.1f, 0.25f, 0.4f, 0.54f, 0.75f, 0.9f}},
        {Ease::Flash, {1.70158f, 0.0f}, {0.1f, 0.25f, 0.4f, 0.54f, 0.75f, 0.9f}},
        {Ease::Flash, {4.0f, 0.0f}, {0.4f, 1.0f, 0.4f, 0.16f, 1.0f, 0.4f}},
        {Ease::Flash, {3.0f, 0.0f}, {0.3f, 0.75f, 0.8f, 0.38f, 0.25f, 0.7f}},
        {Ease::InFlash, {1.0f, 0.0f}, {0.01f, 0.0625f, 0.16f, 0.2916f, 0.5625f, 0.81f}},
        {Ease::InFlash, {1.70158f, 0.0f}, {0.01f, 0.0625f, 0.16f, 0.2916f, 0.5625f, 0.81f}},
        {Ease::InFlash, {4.0f, 0.0f}, {0.16f, 1.0f, 0.16f, 0.0256f, 1.0f, 0.16f}},
        {Ease::InFlash, {3.0f, 0.0f}, {0.09f, 0.5625f, 0.64f, 0.1444f, 0.0625f, 0.49f}},
        {Ease::OutFlash, {1.0f, 0.0f}, {0.19f, 0.4375f, 0.64f, 0.7884f, 0.9375f, 0.99f}},
        {Ease::OutFlash, {1.70158f, 0.0f}, {0.19f, 0.4375f, 0.64f, 0.7884f, 0.9375f, 0.99f}},
        {Ease::OutFlash, {4.0f, 0.0f}, {0.64f, 1.0f, 0.64f, 0.2944f, 1.0f, 0.64f}},
        {Ease::OutFlash, {3.0f, 0.0f}, {0.51f, 0.9375f, 0.96f, 0.6156f, 0.4375f, 0.91f}},
        {Ease::InOutFlash, {1.0f, 0.0f}, {0.02f, 0.125f, 0.32f, 0.5768f, 0.875f, 0.98f}},
        {Ease::InOutFlash, {1.70158f, 0.0f}, {0.02f, 0.125f, 0.32f, 0.5768f, 0.875f, 0.98f}},
        {Ease::InOutFlash, {4.0f, 0.0f}, {0.32f, 1.0f, 0.32f, 0.0512f, 1.0f, 0.32f}},
        {Ease::InOutFlash, {3.0f, 0.0f}, {0.18f, 0.875f, 0.92f, 0.2888f, 0.125f, 0.82f}},
        {Ease::INTERNAL_Zero, {1.70158f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},

    };
    // clang-format on
    for (const Row& row : rows)
    {
        // The times 0.4 and 0.54 fall on either side of the middle, so both halves of the in-out
        // curves are checked, the second one close to where they meet.
        for (std::size_t i = 0; i < std::size(k_TableTimes); ++i)
        {
            // The shape is printed as well because several rows share an ease. The tolerance
            // allows for float arithmetic against values worked out in double precision; it does
            // not pin the exact bits.
            EXPECT_NEAR(EasedValue(0, 1, k_TableTimes[i], row.ease, row.shape), row.values[i], 2e-5f)
                << static_cast<int>(row.ease) << " with " << row.shape.overshootOrAmplitude << ", " << row.shape.period
                << " at " << k_TableTimes[i];
        }
    }
}
} // namespace Engine
