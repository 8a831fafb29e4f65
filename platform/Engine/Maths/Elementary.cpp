/*
 * Forwards each function to one fixed SLEEF routine, with a float and a double overload chosen by
 * the argument type. Nothing is checked or converted on the way and no state is kept, so special
 * values come out as SLEEF defines them. Swapping a routine for another variant can change result
 * bits.
 */
#include "Engine/Maths/Elementary.h"

#include <sleef.h>

namespace Engine
{
// SLEEF's pure C variants that use no fused multiply-add ("cinz"): the same operations in the same order on every
// processor. The u10 ones are within 1.0 unit in the last place, the u05 ones correctly rounded.

float Elementary::Sin(float radians)
{
    // `f1` marks the single-precision routine and `d1` the double one below.
    return Sleef_cinz_sinf1_u10purec(radians);
}

float Elementary::Cos(float radians)
{
    return Sleef_cinz_cosf1_u10purec(radians);
}

float Elementary::Tan(float radians)
{
    return Sleef_cinz_tanf1_u10purec(radians);
}

float Elementary::Asin(float value)
{
    // Outside [-1, 1] the result is NaN, so clamp a cosine or sine that rounding may have pushed
    // past 1.
    return Sleef_cinz_asinf1_u10purec(value);
}

float Elementary::Acos(float value)
{
    return Sleef_cinz_acosf1_u10purec(value);
}

float Elementary::Atan(float value)
{
    return Sleef_cinz_atanf1_u10purec(value);
}

float Elementary::Atan2(float y, float x)
{
    // y comes first. The signs of both arguments pick the quadrant, which Atan cannot know from
    // their quotient.
    return Sleef_cinz_atan2f1_u10purec(y, x);
}

float Elementary::Hypot(float x, float y)
{
    // Squares do not overflow on the way: 3e20 and 4e20 give 5e20, though 3e20 squared exceeds a
    // float.
    return Sleef_cinz_hypotf1_u05purec(x, y);
}

float Elementary::Exp(float value)
{
    return Sleef_cinz_expf1_u10purec(value);
}

float Elementary::Exp2(float value)
{
    return Sleef_cinz_exp2f1_u10purec(value);
}

float Elementary::Log(float value)
{
    // Zero gives minus infinity and a negative value NaN.
    return Sleef_cinz_logf1_u10purec(value);
}

float Elementary::Log2(float value)
{
    return Sleef_cinz_log2f1_u10purec(value);
}

float Elementary::Log10(float value)
{
    return Sleef_cinz_log10f1_u10purec(value);
}

float Elementary::Pow(float base, float exponent)
{
    // A negative base needs a whole exponent; otherwise the result is NaN.
    return Sleef_cinz_powf1_u10purec(base, exponent);
}

double Elementary::Sin(double radians)
{
    // A literal such as 0.5 lands here, not in the float overload. An int argument is ambiguous
    // between the two and does not compile.
    return Sleef_cinz_sind1_u10purec(radians);
}

double Elementary::Cos(double radians)
{
    return Sleef_cinz_cosd1_u10purec(radians);
}

double Elementary::Tan(double radians)
{
    return Sleef_cinz_tand1_u10purec(radians);
}

double Elementary::Asin(double value)
{
    return Sleef_cinz_asind1_u10purec(value);
}

double Elementary::Acos(double value)
{
    return Sleef_cinz_acosd1_u10purec(value);
}

double Elementary::Atan(double value)
{
    return Sleef_cinz_atand1_u10purec(value);
}

double Elementary::Atan2(double y, double x)
{
    return Sleef_cinz_atan2d1_u10purec(y, x);
}

double Elementary::Hypot(double x, double y)
{
    return Sleef_cinz_hypotd1_u05purec(x, y);
}

double Elementary::Exp(double value)
{
    return Sleef_cinz_expd1_u10purec(value);
}

double Elementary::Exp2(double value)
{
    return Sleef_cinz_exp2d1_u10purec(value);
}

double Elementary::Log(double value)
{
    return Sleef_cinz_logd1_u10purec(value);
}

double Elementary::Log2(double value)
{
    return Sleef_cinz_log2d1_u10purec(value);
}

double Elementary::Log10(double value)
{
    return Sleef_cinz_log10d1_u10purec(value);
}

double Elementary::Pow(double base, double exponent)
{
    // Mixing a float and a double argument is ambiguous as well, so cast one of them.
    return Sleef_cinz_powd1_u10purec(base, exponent);
}
} // namespace Engine
