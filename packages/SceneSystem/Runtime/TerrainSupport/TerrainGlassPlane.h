#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// How glass planes reflect.
enum class PlaneReflectionMode
{
    Off = 0,
    Texture = 1, ///< A reflection camera renders into the plane's texture.
    Screen = 2,  ///< The planes sample the screen.
};

/// A glass surface of a map that reflects by the shared mode, which the quality level sets when it is applied.
class TerrainGlassPlane : public Behaviour
{
public:
    /// The mode that all glass planes follow.
    static inline PlaneReflectionMode globalReflectionMode = PlaneReflectionMode::Screen;
};

} // namespace Palomir::SceneSystem::TerrainSupport
