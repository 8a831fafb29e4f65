#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Objects/Object.h"
#include "Engine/Maths/AnimationCurve.h"

#include <cstddef>
#include <optional>

namespace Palomir
{

/// The floats of one key of a stored curve; it also has one integer.
inline constexpr size_t k_FloatsPerCurveKey = 6;

/// Reads what follows a curve's key count, which the caller has checked against its data. Every file format stores the
/// same fields in the same order, and differs only in how it stores a number. No keys stand for no curve.
std::optional<AnimationCurve> ReadStoredCurve(int keyCount, FunctionRef<int()> readInt, FunctionRef<float()> readFloat);

} // namespace Palomir
