/*
 * Feeds an asset's spheres to a culling group and turns the group's visibility events into hook
 * calls with data ids. `Awake` must come first, since it builds the wrapper that the other
 * lifecycle methods use.
 */
#include "RenderSystem/Runtime/Culling/CullingGroupSceneObjectManager.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"

namespace Palomir
{

PMR_REFLECT(CullingGroupSceneObjectManager, Behaviour)
{
    PMR_FIELD(m_CullingGroupDataCollectionAsset);
}

// The event's index is also the record's index, because the group's spheres were filled from this
// list in order. A change of distance band alone calls neither hook.
void CullingGroupSceneObjectManager::OnStateChanged(const CullingGroupEvent& change)
{
    if (change.hasBecomeVisible())
    {
        HasBecomeVisible(At(m_BoundingSphereDataIndex, change.index).dataId);
    }
    else if (change.hasBecomeInvisible())
    {
        HasBecomeInvisible(At(m_BoundingSphereDataIndex, change.index).dataId);
    }
}

void CullingGroupSceneObjectManager::Awake()
{
    // A copy, so later changes to the asset's list cannot shift the indexes.
    m_BoundingSphereDataIndex = m_CullingGroupDataCollectionAsset->boundingSphereDataIndexes();
    m_CullingGroupWrap = New<CullingGroupWrap>();
    m_CullingGroupWrap->SetBoundingSpheres(std::span<const BoundingSphereDataIndex>(m_BoundingSphereDataIndex));
    m_CullingGroupWrap->setOnStateChanged(Bind(this, &CullingGroupSceneObjectManager::OnStateChanged));
    const Ref<IPmrMainCameraService> service = PmrCameraLocator::mainCameraService();
    m_CullingGroupWrap->setTargetCamera(service ? service->mainCamera() : nullptr);
}

void CullingGroupSceneObjectManager::OnEnable()
{
    m_CullingGroupWrap->setEnabled(true);
}

void CullingGroupSceneObjectManager::OnDisable()
{
    m_CullingGroupWrap->setEnabled(false);
}

void CullingGroupSceneObjectManager::OnDestroy()
{
    m_CullingGroupWrap->OnDestroy();
}

} // namespace Palomir
