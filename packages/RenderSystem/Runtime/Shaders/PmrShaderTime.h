#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Vector4.h"

namespace Palomir
{

/// The game time as shaders see it: wrapped at a reset period so that the values, and the arguments of the sines and
/// cosines, stay small.
class PmrShaderTime
{
public:
    struct Vectors
    {
        Vector4 time;    ///< "_wvTime": (t / 20, t, 2t, 3t).
        Vector4 sinTime; ///< "_wvSinTime": sin of (t / 8, t / 4, t / 2, t).
        Vector4 cosTime; ///< "_wvCosTime": cos of the same.
    };

    static constexpr float k_DefaultResetTime = 7200.0f;

    /// The seconds since the last multiple of the period, worked out in double precision. A period of 0 or less
    /// does not wrap.
    static float Wrap(double seconds, float resetTime);
    static Vectors VectorsAt(float t);
    /// The wrapped game time of this frame.
    static Vectors Now(float resetTime);
};

} // namespace Palomir
