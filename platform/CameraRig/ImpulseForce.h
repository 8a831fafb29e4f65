#pragma once

#include "CameraRig/Impulses.h"

namespace Engine
{

/// The direction of an impulse that is given only a force: a shake straight down, as a hit or a landing gives.
inline constexpr Vector3 k_ImpulseDefaultVelocity{0, -1, 0};

/// Sends an impulse from the source's position whose velocity is the default direction times `force`; a negative
/// force shakes upward.
void GenerateImpulseWithForce(const ImpulseSource& source, float force);

} // namespace Engine
