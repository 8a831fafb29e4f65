#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/ForceMap/ForceData.h"

namespace Terrain::ForceMap
{

/// Presses on the grass where its object stands, leaving a trail as it moves. It holds a footstep record of the
/// force-map renderer while it is enabled; while no renderer exists it has none and does nothing.
class ForceDataSource : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Its record while it has one.
    const Ref<ForceData>& forceData() const { return m_ForceData; }

    float m_ForceTailLife = 1.0f; ///< Seconds a trail point lives; 0.1 or less leaves no trail.

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void TakeForceData();
    void RecycleForceData();

    Ref<ForceData> m_ForceData;
};

} // namespace Terrain::ForceMap
