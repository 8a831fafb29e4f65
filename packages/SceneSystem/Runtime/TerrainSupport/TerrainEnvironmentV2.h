#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// The weather object of a map. The quality level's weather switch shows and hides its object.
class TerrainEnvironmentV2 : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The most recently created live one, or empty.
    static Ref<TerrainEnvironmentV2> instance();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Palomir::SceneSystem::TerrainSupport
