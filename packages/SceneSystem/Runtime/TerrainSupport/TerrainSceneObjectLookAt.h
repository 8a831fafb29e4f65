#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Keeps its object facing the map camera transform that the game code gave `TerrainSupportSystem`, upright to the
/// world; it does nothing while there is none.
class TerrainSceneObjectLookAt : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Start() override;

private:
    void Update() override;

    Ref<Transform> m_CachedTransform;
};

} // namespace Palomir::SceneSystem::TerrainSupport
