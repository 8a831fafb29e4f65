#pragma once

#include "Engine/Maths/Vector3.h"
#include "Engine/Rendering/Mesh.h"

namespace TestSupport
{

/// A closed box mesh from `min` to `max`, its faces turned outwards: a floor slab, a wall or a post to build
/// navigation surfaces and colliders from.
Engine::Ref<Engine::Mesh> MakeBox(Engine::Vector3 min, Engine::Vector3 max);

} // namespace TestSupport
