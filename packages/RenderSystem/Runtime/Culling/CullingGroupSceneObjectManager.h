#pragma once

#include "RenderSystem/Runtime/Culling/CullingGroupDataCollectionAsset.h"
#include "RenderSystem/Runtime/Culling/CullingGroupWrap.h"

#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// Culls the spheres of its data asset against the main camera while it is enabled, and tells its two hooks the data
/// id of each sphere that became visible or invisible. The hooks do nothing here; a derived component decides what
/// happens to the object behind an id.
class CullingGroupSceneObjectManager : public Behaviour
{
    PMR_DESCRIBED;

public:
    void OnStateChanged(const CullingGroupEvent& change);

    const Ref<CullingGroupWrap>& cullingGroupWrap() const { return m_CullingGroupWrap; }

protected:
    virtual void HasBecomeVisible(int dataId) {}
    virtual void HasBecomeInvisible(int dataId) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<CullingGroupDataCollectionAsset> m_CullingGroupDataCollectionAsset;
    std::vector<BoundingSphereDataIndex> m_BoundingSphereDataIndex;
    Ref<CullingGroupWrap> m_CullingGroupWrap;
};

} // namespace Palomir
