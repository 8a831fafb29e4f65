#pragma once

namespace Engine
{
/// The elementary functions, with the same bits on every processor and C library. Each C library rounds its own `sin`,
/// `atan2` or `pow` in its own way, and so do GLM's calls into it; a result that is kept, compared or sent to a server
/// must not depend on which one the game runs on. Every such call goes through here. Angles are in radians.
///
/// The functions are correctly rounded or within one unit in the last place, as the C library's are. A NaN result may
/// carry other payload bits on other hardware, so compare NaN as NaN, never bit for bit. `sqrt`, `floor`, `fmod` and
/// the like are exact everywhere and need no help.
class Elementary
{
public:
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float value);
    static float Acos(float value);
    static float Atan(float value);
    static float Atan2(float y, float x);
    static float Hypot(float x, float y);
    static float Exp(float value);
    static float Exp2(float value);
    static float Log(float value);
    static float Log2(float value);
    static float Log10(float value);
    static float Pow(float base, float exponent);

    static double Sin(double radians);
    static double Cos(double radians);
    static double Tan(double radians);
    static double Asin(double value);
    static double Acos(double value);
    static double Atan(double value);
    static double Atan2(double y, double x);
    static double Hypot(double x, double y);
    static double Exp(double value);
    static double Exp2(double value);
    static double Log(double value);
    static double Log2(double value);
    static double Log10(double value);
    static double Pow(double base, double exponent);
};
} // namespace Engine
