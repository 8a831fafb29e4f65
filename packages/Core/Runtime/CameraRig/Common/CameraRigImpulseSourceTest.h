#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// A designer's trigger for trying out the impulse source on its object.
class CameraRigImpulseSourceTest : public Behaviour
{
public:
    void Generate();

    Vector3 velocity = Vector3::down;
};

} // namespace Palomir
