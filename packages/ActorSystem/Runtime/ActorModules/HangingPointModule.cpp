/*
 * Keeps named points bound to the bones of an actor's skeleton and manages a target for the camera
 * to follow. When the skeleton changes, the registered points are looked up again by name, then
 * the camera target and the optional behaviour component are retargeted. The camera target is made
 * on first request, and its sync component copies the position of a source bone. Despawning
 * unbinds the points and destroys the camera target, but the points stay registered for the next
 * skeleton.
 */
#include "ActorSystem/Runtime/ActorModules/HangingPointModule.h"

#include "ActorSystem/Runtime/ActorModules/HangingPointModuleBehaviour.h"
#include "Core/Runtime/Animator/PoseHeightOffsetAsset.h"
#include "Core/Runtime/Common/TransformSync.h"

namespace Palomir::ActorSystem
{

void HangingPointModule::BoneTargettingNode::Bind(IActor& actor)
{
    // A bone that the present skeleton lacks must not leave the point on a node of the previous
    // one.
    if (!actor.TryGetBone(HPName, m_Node))
    {
        Reset();
    }
}

void HangingPointModule::OnCreate(const Ref<IActor>& owner)
{
    AbstractActorModule::OnCreate(owner);
    // Searches below the entity transform, so the actor has to be bound to its entity object
    // before this module is created.
    m_HP_TAG_CAMERA_FOLLOW_Node = owner->entityTransform()->Find(HP_TAG_CAMERA_FOLLOW);
    if (owner->TryGetComponent(m_HangingPointModuleBehaviour))
    {
        m_HangingPointModuleBehaviour->OnCreate(*this);
    }
}

void HangingPointModule::OnDespawn()
{
    for (const auto& [name, point] : m_BoneTargettingNodes)
    {
        point->Reset();
    }
    m_BillBoardOffset = Vector3::zero;
    if (m_HangingPointModuleBehaviour)
    {
        m_HangingPointModuleBehaviour->OnRecycle();
    }
    if (m_CameraFollowTarget)
    {
        // The object was created by this module, so it is destroyed here. The references are
        // cleared afterwards, since the first is needed to reach the object.
        Destroy(m_CameraFollowTarget->sceneObject());
    }
    m_CameraFollowTarget = nullptr;
    m_CameraFollowTargetTransformSync = nullptr;
}

Ref<HangingPointModule::BoneTargettingNode> HangingPointModule::CreateBoneTargettingNode(std::string_view hpName)
{
    auto node = New<BoneTargettingNode>(std::string(hpName));
    AddBoneTrackingNode(node);
    return node;
}

void HangingPointModule::AddBoneTrackingNode(const Ref<BoneTargettingNode>& node)
{
    m_BoneTargettingNodes.Add(node->HPName, node);
}

void HangingPointModule::AddBoneFollowingNode(const std::string& nodeName, const Ref<Transform>& node)
{
    m_BoneFollowingNodes.Add(nodeName, node);
}

bool HangingPointModule::TryGetBoneFollowingNode(std::string_view nodeName, Ref<Transform>& node) const
{
    // The caller's node is overwritten in either case and is null when the name is unknown.
    node = m_BoneFollowingNodes.GetOrDefault(nodeName);
    return node != nullptr;
}

void HangingPointModule::OnSkeletonChanged()
{
    RetargetBones();
    RetargetCameraLookTarget();
    if (m_HangingPointModuleBehaviour)
    {
        m_HangingPointModuleBehaviour->Retarget(*m_Actor.Lock());
    }
}

void HangingPointModule::RetargetBones()
{
    for (const auto& [name, point] : m_BoneTargettingNodes)
    {
        point->Bind(*m_Actor.Lock());
    }
}

Ref<Transform> HangingPointModule::cameraFollowTarget()
{
    if (!hasCameraFollowTarget())
    {
        CreateCameraFollowTarget();
    }
    return m_CameraFollowTarget;
}

void HangingPointModule::CreateCameraFollowTarget()
{
    const auto object = SceneObject::Create("[Runtime]CameraFollowTarget", m_Actor->actorRootTransform());
    m_CameraFollowTarget = object->transform();
    m_CameraFollowTargetTransformSync = object->AddComponent<TransformSync>();
    // The sync moves the very object it sits on; the bone to follow is its source, set in
    // SetCameraSource.
    m_CameraFollowTargetTransformSync->setTarget(m_CameraFollowTarget);
    // The target follows the bone's place but does not turn with it, so an animated bone does not
    // swing the camera target round.
    m_CameraFollowTargetTransformSync->syncRotation = false;
    RetargetCameraLookTarget();
}

void HangingPointModule::SetCameraLookTarget(std::string_view HP_Name)
{
    // Does not create the target: a look target named before cameraFollowTarget() was first called
    // has no effect here.
    if (!hasCameraFollowTarget())
    {
        return;
    }
    // An empty name and an unknown bone both lead to the default target.
    if (Ref<Transform> bone; !HP_Name.empty() && m_Actor->TryGetBone(HP_Name, bone))
    {
        SetCameraSource(bone);
    }
    else
    {
        ResetCameraTargetToDefault();
    }
}

void HangingPointModule::SetCameraSource(const Ref<Transform>& source)
{
    m_CameraFollowTargetTransformSync->setSource(source);
    // Without a source the sync is switched off, as there is nothing to follow.
    m_CameraFollowTargetTransformSync->setEnabled(source != nullptr);
}

void HangingPointModule::SetPosHeightOffset(const PoseHeightOffsetAsset& heightOffset)
{
    // The billboard point is bound on demand, as this may be called while it has no bone.
    if (!m_BillBoardNode->isVaild())
    {
        m_BillBoardNode->Bind(*m_Actor.Lock());
    }
    SetBillBoardOffset({0.0f, heightOffset.billboardOffset, 0.0f}, heightOffset.footHeight);
    if (hasCameraFollowTarget())
    {
        m_CameraFollowTargetTransformSync->offset = {0.0f, heightOffset.cameraFrameYOffset, 0.0f};
    }
}

void HangingPointModule::SetBillBoardOffset(Vector3 billboardOffset, float poseOffset)
{
    m_BillBoardOffset = billboardOffset;
    if (m_HangingPointModuleBehaviour)
    {
        m_HangingPointModuleBehaviour->SetPoseFootHeight(poseOffset);
    }
}

Vector3 HangingPointModule::PositionOf(const BoneTargettingNode& point) const
{
    if (point.isVaild())
    {
        return point.node()->position() + m_BillBoardOffset;
    }
    // Without a bone the height comes from the entity: at y 2, with a model height offset of 1 and
    // a billboard offset of 0.5, the result is y 3.5.
    return m_Actor->entityTransform()->position() + m_Actor->modelHeightOffset() + m_BillBoardOffset;
}

} // namespace Palomir::ActorSystem
