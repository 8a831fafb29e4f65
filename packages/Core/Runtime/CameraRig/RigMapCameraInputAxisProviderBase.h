#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Engine
{
class PovAim;
class VirtualCamera;
} // namespace Engine

namespace Palomir
{

/// The base of the game's component that turns and zooms the map camera from the player's input.
class RigMapCameraInputAxisProviderBase : public Behaviour
{
public:
    bool enableInput = true; ///< The map camera clears it while a camera state keeps the main camera off.
    bool enableZoom = true;
    bool enableRotate = true;
    Ref<Engine::VirtualCamera> VirtualCamera;
    Ref<PovAim> POV;

protected:
    RigMapCameraInputAxisProviderBase() = default;
};

} // namespace Palomir
