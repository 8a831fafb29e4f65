#pragma once

#include "Core/Runtime/Octree/BoundsOctree.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Shows the bounds octree at work: from its start, every half second, it puts a sphere at a random whole position
/// within 20 units of the origin and adds it to a tree around its own position. The tree's drawing shows the result.
class OctreeDemo : public Behaviour
{
    PMR_DESCRIBED;

public:
    const Ref<BoundsOctree<Ref<SceneObject>>>& boundsTree() const { return m_BoundsTree; }

protected:
    void Start() override;
    void OnDrawGizmos() override;

private:
    static constexpr float k_SpawnPeriod = 0.5f;
    static constexpr int k_Reach = 20;

    Routine SpawnSpheres();

    Ref<BoundsOctree<Ref<SceneObject>>> m_BoundsTree;
};

} // namespace Palomir
