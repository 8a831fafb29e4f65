/*
 * Gives tests a concrete actor standing on a real tree of scene objects. NewBoundActor creates the
 * actor and has it build that tree, whose nodes are then handed to the base class; the node and
 * bone lookups depend on this. Movement and local time are plain stored values, and ground queries
 * answer with whatever the test has put in a public field.
 */
#pragma once

#include "ActorSystem/Runtime/Actor/ActorAbstract.h"
#include "Core/Runtime/GameEntity/PmrEntityBehaviour.h"

namespace Palomir::ActorSystem
{

/// The least that a game supplies. Its bones are the children of the model root, and its actor nodes those of the actor
/// root.
class TestActor : public ActorAbstract
{
public:
    using ActorAbstract::setIsVisible;

    /// Binds the actor to a new entity object.
    void BindNewEntity()
    {
        const auto object = SceneObject::Create("Entity");
        const auto add = [](const char* name, const Ref<Transform>& parent) {
            return SceneObject::Create(name, parent)->transform();
        };
        ActorNodeTrans nodes;
        nodes.EntityActorRoot = add("EntityActorRoot", object->transform());
        nodes.ActorRoot = add("ActorRoot", nodes.EntityActorRoot);
        nodes.RotationRoot = add("RotationRoot", nodes.ActorRoot);
        nodes.FaceToRoot = add("FaceToRoot", nodes.RotationRoot);
        nodes.ModelRoot = add("ModelRoot", nodes.FaceToRoot);
        // Shadow hangs beside RotationRoot, not below it, so turning the rotation or facing node
        // leaves it alone. The model sits below both and turns with them.
        nodes.Shadow = add("Shadow", nodes.ActorRoot);
        // Has to come last, as it takes the completed set of nodes.
        CacheTransformNodes(object->AddComponent<PmrEntityBehaviour>(), object, nodes);
    }

    Ref<IPmrTime> localTime() const override { return m_LocalTime; }
    void setLocalTime(Ref<IPmrTime> time) override { m_LocalTime = time; }
    bool isMoving() const override { return m_IsMoving; }
    void setIsMoving(bool isMoving) override { m_IsMoving = isMoving; }
    void StopMovementModule() override { m_IsMoving = false; }
    void FaceTo(Vector3 position) override { worldRotationTransform()->LookAt(position); }
    void SetBodyActive(bool flag) override { SetModelRootActive(flag); }
    bool GetBodyActive() const override { return modelRootSceneObject()->activeSelf(); }
    float loadModuleUpdateInterval() const override { return 0.5f; }

    Ref<Transform> GetBone(std::string_view name) override { return modelRootTransform()->Find(name); }
    // Assigns the node even on failure, which leaves it null. TryGetBoneFollowingNode instead
    // leaves its argument untouched.
    bool TryGetBone(std::string_view name, Ref<Transform>& node) override { return (node = GetBone(name)) != nullptr; }
    bool TryGetBoneFollowingNode(std::string_view, Ref<Transform>&) override { return false; }

    bool TryGetActorNode(std::string_view name, Ref<Transform>& node) override
    {
        return (node = actorRootTransform()->Find(name)) != nullptr;
    }

    // Leaves the position as it was and, unlike DetectGround, does not add to the count.
    DetectGroundRet SampleGround(Vector3&) override { return ground; }

    DetectGroundRet DetectGround() override
    {
        ++detections;
        return ground;
    }

    // Set by a test to choose the result of both ground queries.
    DetectGroundRet ground = DetectGroundRet::Success;
    int detections = 0;

private:
    Ref<IPmrTime> m_LocalTime;
    bool m_IsMoving = false;
};

inline Ref<TestActor> NewBoundActor()
{
    auto actor = New<TestActor>();
    actor->BindNewEntity();
    return actor;
}

} // namespace Palomir::ActorSystem
