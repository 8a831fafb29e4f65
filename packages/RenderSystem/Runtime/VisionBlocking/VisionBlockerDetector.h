#pragma once

#include "RenderSystem/Runtime/VisionBlocking/VisionBlocker.h"

#include "Engine/Physics/Collider.h"

#include <array>
#include <string>
#include <vector>

namespace Palomir
{

/// Every `m_interval` seconds, casts a ray along its target's forward axis through the target, and blocks the vision
/// blockers hit in front of the player, unblocking those it blocked before that are no longer hit. It works only while
/// some blocker has started since it was made; a blocker that never started is never counted, nor counted off.
class VisionBlockerDetector : public Behaviour
{
    PMR_DESCRIBED;

public:
    void OnAwakeVisionBlocker(const Ref<IVisionBlocker>& blocker);
    void OnDestoryVisionBlocker(const Ref<IVisionBlocker>& blocker);

    /// Gathers the blockers among the hits in front of the player; the player's own hit is left out.
    bool CheckIfBlockPlayer(int hitCount, std::vector<Ref<IVisionBlocker>>& found);
    /// Unblocks those no longer found, and leaves in `found` only the new ones.
    bool ProcessUnBlock(std::vector<Ref<IVisionBlocker>>& found);
    void ProcessBlock(std::vector<Ref<IVisionBlocker>>& found);

    int activeVisionBlocker() const { return m_ActiveVisionBlocker; }
    const Ray& ray() const { return m_ray; }
    const std::vector<Ref<IVisionBlocker>>& wasHittedBlockers() const { return m_WasHittedBlockers; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

private:
    static constexpr int k_MaxHits = 8;

    float m_interval = 0.5f;
    float m_Timepassed = 0.0f;
    Ref<Transform> m_target;
    int m_RaycastLayerMask = 0;
    float m_RaycastDistance = 100.0f;
    int m_VisionBlockLayerMask = 0;
    std::string m_VisionBlockerTag;
    std::string m_PlayerTag = "Player";
    Ray m_ray;
    Ref<Transform> m_thisTransform;
    std::vector<Ref<IVisionBlocker>> m_WasHittedBlockers;
    std::array<RaycastHit, k_MaxHits> m_RaycastHitArray;
    int m_ActiveVisionBlocker = 0;
    std::vector<Ref<IVisionBlocker>> m_TempVistionBlockerList;
    std::vector<Weak<IVisionBlocker>> m_CountedBlockers; ///< Those whose start raised the count.
};

} // namespace Palomir
