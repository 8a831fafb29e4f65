#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapOptimizationOption.h"

namespace Palomir::SceneSystem::TerrainSupport::SceneRender
{

/// Prepares the meshes that receive a projective shadow, for a shadow manager that the game code installs. A map's
/// settings name theirs; the switching itself is not part of this library yet. The objects at or below it are never
/// grouped with templates.
class ShadowReceiver : public Behaviour, public TerrainIgnoreTemplateGroup
{
};

} // namespace Palomir::SceneSystem::TerrainSupport::SceneRender
