#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// An effect that travels with the camera, such as particles around it. A map's settings name theirs; its on-screen
/// placement check is not part of this library yet.
class TerrainCameraEffect : public Behaviour
{
};

} // namespace Palomir::SceneSystem::TerrainSupport
