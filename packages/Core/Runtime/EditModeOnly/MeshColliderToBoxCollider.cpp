/*
 * Rescales each mesh filter's object to its old collider's bounds, then swaps in the shared box
 * mesh and a box collider.
 */
#include "Core/Runtime/EditModeOnly/MeshColliderToBoxCollider.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace Palomir
{

PMR_REFLECT(MeshColliderToBoxCollider, Behaviour)
{
    PMR_FIELD(boxMesh);
    PMR_METHOD(Build);
}

void MeshColliderToBoxCollider::Build()
{
    for (const Ref<MeshFilter>& filter : GetComponentsInChildren<MeshFilter>(true))
    {
        const Ref<MeshCollider> collider = filter->GetComponent<MeshCollider>();
        // Must come before the collider is destroyed below, because its bounds supply the size.
        filter->transform()->setLocalScale(collider->bounds().size());
        filter->sharedMesh = boxMesh;
        filter->AddComponent<BoxCollider>();
        DestroyImmediate(collider);
    }
}

} // namespace Palomir
