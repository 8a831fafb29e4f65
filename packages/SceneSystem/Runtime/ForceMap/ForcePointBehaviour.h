#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/ForceMap/ForceMapRenderer.h"

namespace Terrain::ForceMap
{

/// The light alternative to the force map: one point force around the target, published as a centre and a radius
/// for the grass shaders. Enabled, it becomes the force target and switches the shaders to the point mode.
class ForcePointBehaviour : public Behaviour, public IForceDataTarget
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view k_RadiusName = "_ForceSrcCenterRadius";
    static constexpr std::string_view k_CenterName = "_ForceSrcCenter";

    void SetTarget(const Ref<Transform>& target) override;
    /// Looks its property ids up the first time, and switches the grass shaders to the point force.
    void InitializeKeywords();

    const Ref<Transform>& target() const { return m_Target; }

    float m_ForceSrcCenterRadius = 2.0f;
    Vector3 m_ForceSrcCenter; ///< Kept for the game code; the centre published is the target's.

protected:
    void OnEnable() override;
    void Start() override;

private:
    void LateUpdate() override;

    Ref<Transform> m_Target;
    int m_ForceSrcCenterRadiusID = 0;
    int m_ForceSrcCenterID = 0;
};

} // namespace Terrain::ForceMap
