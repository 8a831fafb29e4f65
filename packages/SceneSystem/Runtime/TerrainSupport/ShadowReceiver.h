#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport::SceneRender
{

/// Prepares the meshes that receive a projective shadow, for a shadow manager that the game code installs. A map's
/// settings name theirs; the switching itself is not part of this library yet.
class ShadowReceiver : public Behaviour
{
};

} // namespace Palomir::SceneSystem::TerrainSupport::SceneRender
