#pragma once

#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/EngineComponent.h"

namespace Engine
{

enum class NavMeshObstacleShape
{
    Capsule = 0,
    Box = 1,
};

/// Marks a moving obstacle. It is kept as state: nothing carves the surface or steers around it.
class NavMeshObstacle final : public EngineComponent
{
    PMR_DESCRIBED;

public:
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center;
    Vector3 size = Vector3::one;
    bool carving = false;

protected:
    LiveComponents& liveList() const override;
};

/// Marks an object whose meshes a build should treat apart. It is kept as state: the builder takes its sources as
/// given.
class NavMeshModifier final : public EngineComponent
{
    PMR_DESCRIBED;

public:
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;

protected:
    LiveComponents& liveList() const override;
};

} // namespace Engine
