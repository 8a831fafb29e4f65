#pragma once

#include "Engine/Maths/Quaternion.h"

namespace Engine
{

/// The settings that a live virtual camera gives to the engine's camera.
struct Lens
{
    float fieldOfView = 60.0f; ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5.0f; ///< Half the view's height, in world units.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

/// What a virtual camera works out in a frame, in world space.
struct Shot
{
    Vector3 position;
    Quaternion rotation;
    Lens lens;
};

/// The steps in which a shot is worked out. Extensions get a turn after each.
enum class RigStage
{
    Body = 0, ///< The position is settled.
    Aim = 1,  ///< The rotation is settled.
    Noise = 2,
    Finalize = 3,
};

} // namespace Engine
