/*
 * Turns a bare force into a velocity along the default direction.
 */
#include "CameraRig/ImpulseForce.h"

namespace Engine
{

void GenerateImpulseWithForce(const ImpulseSource& source, float force)
{
    source.GenerateImpulse(k_ImpulseDefaultVelocity * force);
}

} // namespace Engine
