/*
 * Start builds the tree, the routine it launches keeps adding sphere bounds to it, and the gizmo
 * callback draws what it holds so far.
 */
#include "Core/Runtime/Octree/OctreeDemo.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Random.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Routines/Wait.h"
#include "Engine/Scenes/Primitives.h"

namespace Palomir
{

PMR_REFLECT(OctreeDemo, Behaviour)
{
}

void OctreeDemo::Start()
{
    // Side 10 reaches 5 units each way before looseness, while spheres land up to 20 out per axis,
    // so the tree must grow.
    constexpr float k_InitialSize = 10.0f;
    constexpr float k_MinNodeSize = 1.0f;
    constexpr float k_Looseness = 1.25f;
    m_BoundsTree =
        New<BoundsOctree<Ref<SceneObject>>>(k_InitialSize, transform()->position(), k_MinNodeSize, k_Looseness);
    // Comes after the tree is made, as the routine uses it unchecked.
    StartRoutine(SpawnSpheres());
}

void OctreeDemo::OnDrawGizmos()
{
    // Null until Start has run.
    if (m_BoundsTree)
    {
        m_BoundsTree->DrawAllBounds();
        m_BoundsTree->DrawAllObjects();
    }
}

Routine OctreeDemo::SpawnSpheres()
{
    while (true)
    {
        const Vector3 position(static_cast<float>(Random::Range(-k_Reach, k_Reach)),
                               static_cast<float>(Random::Range(-k_Reach, k_Reach)),
                               static_cast<float>(Random::Range(-k_Reach, k_Reach)));
        const auto sphere = Primitives::Create(PrimitiveType::Sphere);
        sphere->transform()->setPosition(position);
        sphere->setName(position.ToString());
        m_BoundsTree->Add(sphere, sphere->GetComponent<Collider>()->bounds());
        // Suspends the endless loop; without it control would never return to the engine.
        co_await WaitSeconds(k_SpawnPeriod);
    }
}

} // namespace Palomir
