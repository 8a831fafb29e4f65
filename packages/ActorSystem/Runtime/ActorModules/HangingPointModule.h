#pragma once

#include "ActorSystem/Runtime/ActorModules/AbstractActorModule.h"
#include "Base/Collections/HashMap.h"
#include "Base/Collections/OrderedMap.h"

#include <string>
#include <string_view>
#include <utility>

namespace Palomir
{
class PoseHeightOffsetAsset;
class TransformSync;
} // namespace Palomir

namespace Palomir::ActorSystem
{

class HangingPointModuleBehaviour;

/// Keeps the points of one actor that follow its skeleton: for the billboard, for floating texts, for the camera, and
/// the entity's world-space followers. A missing bone is no error, since every point has a fallback. The game calls
/// `OnSkeletonChanged` whenever the body has changed.
///
/// The game's subclass sets `m_BillBoardNode` and `m_FloatingTextNode`; using a point before that raises
/// `NullReferenceError`. Adding a node under a name that is taken raises `DuplicateKeyError`.
class HangingPointModule : public AbstractActorModule
{
public:
    static constexpr std::string_view HP_TAG_CAMERA_FOLLOW = "HP_TAG_CAMERA_FOLLOW";
    static constexpr std::string_view HP_TAG_BILLBOARD = "HP_TAG_BILLBOARD";
    static constexpr std::string_view HP_FLOATING_TEXT = "HP_FLOATING_TEXT";

    /// A named hang point, and the bone that was last found for it.
    class BoneTargettingNode : public virtual Object
    {
    public:
        explicit BoneTargettingNode(std::string hpName) : HPName(std::move(hpName)) {}

        const Ref<Transform>& node() const { return m_Node; }

        /// A bone was found, and has not been destroyed since.
        bool isVaild() const { return m_Node != nullptr; }

        void Bind(IActor& actor);
        void Reset() { m_Node = nullptr; }

        const std::string HPName;

    private:
        Ref<Transform> m_Node;
    };

    void OnCreate(const Ref<IActor>& owner) override;
    void OnRespawn() override {}

    /// Lets go of every bone and destroys the camera's target. The names stay registered.
    void OnDespawn() override;

    /// Makes and adds a hang point, which has no bone until the skeleton next changes.
    Ref<BoneTargettingNode> CreateBoneTargettingNode(std::string_view hpName);
    void AddBoneTrackingNode(const Ref<BoneTargettingNode>& node);

    void AddBoneFollowingNode(const std::string& nodeName, const Ref<Transform>& node);
    bool TryGetBoneFollowingNode(std::string_view nodeName, Ref<Transform>& node) const;

    /// Looks up every bone again, and points the camera's target back at `HP_TAG_CAMERA_FOLLOW`.
    void OnSkeletonChanged();

    /// A node under the actor root for a camera to follow. It is made on first use, and again after a despawn.
    Ref<Transform> cameraFollowTarget();

    /// Makes the camera's target, if there is one, follow that bone. For an empty or unknown name it follows the
    /// entity's child `HP_TAG_CAMERA_FOLLOW`, or else stays where it is.
    void SetCameraLookTarget(std::string_view HP_Name);

    /// In world space: at the bone, or else at the actor's `modelHeightOffset`; plus `billBoardOffset`.
    Vector3 BillBoardPosition() const { return PositionOf(*m_BillBoardNode); }
    Vector3 FloatingTextPosition() const { return PositionOf(*m_FloatingTextNode); }

    Vector3 billBoardOffset() const { return m_BillBoardOffset; }
    void setBillBoardOffset(Vector3 offset) { m_BillBoardOffset = offset; }

    /// Moves the billboard, the followers and the camera's target to suit a pose.
    void SetPosHeightOffset(const PoseHeightOffsetAsset& heightOffset);

    /// Has no effect: standing is a pose like any other.
    void SetStandIdleBillBoardOffset(float offset) {}

protected:
    void RetargetBones();
    void RetargetCameraLookTarget() { SetCameraLookTarget(HP_TAG_CAMERA_FOLLOW); }

    /// `poseOffset` is the foot height for the followers.
    void SetBillBoardOffset(Vector3 billboardOffset, float poseOffset);

    Ref<BoneTargettingNode> m_BillBoardNode;
    Ref<BoneTargettingNode> m_FloatingTextNode;
    Vector3 m_BillBoardOffset;

private:
    Vector3 PositionOf(const BoneTargettingNode& point) const;
    bool hasCameraFollowTarget() const { return m_CameraFollowTargetTransformSync != nullptr; }
    void CreateCameraFollowTarget();
    void ResetCameraTargetToDefault() { SetCameraSource(m_HP_TAG_CAMERA_FOLLOW_Node); }
    void SetCameraSource(const Ref<Transform>& source);

    OrderedMap<std::string, Ref<BoneTargettingNode>> m_BoneTargettingNodes;
    HashMap<std::string, Ref<Transform>> m_BoneFollowingNodes;
    Ref<Transform> m_CameraFollowTarget;
    Ref<TransformSync> m_CameraFollowTargetTransformSync;
    Ref<Transform> m_HP_TAG_CAMERA_FOLLOW_Node;                     ///< Empty when the entity has no such child.
    Ref<HangingPointModuleBehaviour> m_HangingPointModuleBehaviour; ///< Empty when the entity has none.
};

} // namespace Palomir::ActorSystem
