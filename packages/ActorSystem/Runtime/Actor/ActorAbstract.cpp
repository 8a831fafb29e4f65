/*
 * Ties an actor to an entity object and passes its life-cycle calls on to its module container.
 * Binding stores the nodes that the later calls scale, turn and move, so it has to come before
 * them. StopMovement and the late ground pass share a flag that asks for a ground detection. The
 * entity is looked up on demand through the behaviour and held weakly, and both binding and
 * despawning forget it. The hit effect methods only read the actor's position and hit box and add
 * a random scatter.
 */
#include "ActorSystem/Runtime/Actor/ActorAbstract.h"

#include "Core/Runtime/GameEntity/PmrEntityBehaviour.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Maths/Random.h"

#include <cmath>

namespace Palomir::ActorSystem
{
namespace
{

Ref<SceneObject> ObjectOf(const Ref<Transform>& node)
{
    return node ? node->sceneObject() : nullptr;
}

void SetNodeActive(const Ref<Transform>& node, bool active)
{
    // A missing node gives a null object and is skipped. An object already in the wanted state is
    // left alone too.
    if (const Ref<SceneObject> object = ObjectOf(node); object && object->activeSelf() != active)
    {
        object->SetActive(active);
    }
}

} // namespace

// Shared by all actors and raised before use, so the first id given out is 1, and 0 means an actor
// that has had none yet.
int ActorAbstract::s_ActorID = 0;

void ActorAbstract::CacheTransformNodes(const Ref<Component>& input, const Ref<SceneObject>& entityObject,
                                        const ActorNodeTrans& nodeTransforms)
{
    m_ActorID = ++s_ActorID;
    m_ActorBehaviour = input.As<PmrEntityBehaviour>();
    // Drops the entity of the last binding, so that entity() looks it up again through the new
    // behaviour.
    m_Entity = nullptr;
    m_EntitySceneObject = entityObject;
    m_EntityTransform = entityObject->transform();
    m_Nodes = nodeTransforms;
    m_RendererLayer = entityObject->layer();
    // Works on m_Nodes, so it has to follow the assignment above.
    ResetTransformNodes();
}

void ActorAbstract::ResetTransformNodes()
{
    SetActorRootScale(Vector3::one);
    SetActorRootActive(true);
    SetModelRootScale(Vector3::one);
    SetModelRootActive(true);
    // SetModelRootScale does not touch this value, so it is brought in line with the node by hand.
    // SetModelScale compares against it.
    m_ModelScale = 1.0f;
}

void ActorAbstract::OnLateUpdate(float localTime, float localDeltaTime)
{
    m_ModuleContainer->OnLateUpdate(localTime, localDeltaTime);
}

void ActorAbstract::OnGroundLateUpdate()
{
    // Leaving here keeps a pending request, which is then answered once the actor is back on the
    // ground.
    if (!isOnGround())
    {
        return;
    }
    if (willDetectGroundNextUpdate)
    {
        willDetectGroundNextUpdate = DetectGround() == DetectGroundRet::NotReady;
    }
    else if (isMoving())
    {
        DetectGround();
    }
}

void ActorAbstract::OnDespawn()
{
    m_ModelScale = 1.0f;
    // The modules are told while the entity and the nodes' pose are still in place; both are
    // cleared below.
    m_ModuleContainer->OnDespawn();
    m_Entity = nullptr;
    m_Nodes.RotationRoot->setRotation(Quaternion::identity);
    m_Nodes.FaceToRoot->setRotation(Quaternion::identity);
    m_Nodes.FaceToRoot->setLocalScale(Vector3::one);
    m_Nodes.ActorRoot->setLocalScale(Vector3::one);
    m_Nodes.ActorRoot->setLocalPosition(Vector3::zero);
}

void ActorAbstract::OnRespawn()
{
    // A new life gets a new id, so an id noted before the despawn no longer matches this actor.
    m_ActorID = ++s_ActorID;
    m_ModuleContainer->OnRespawn();
}

void ActorAbstract::OnScriptDestroy()
{
    m_ModuleContainer->OnScriptDestroy();
}

void ActorAbstract::OnTimeScaleChange()
{
    m_ModuleContainer->OnTimeScaleChange();
}

void ActorAbstract::AdoptModule(const Ref<IActorModule>& module)
{
    // A module may set its despawn order in OnCreate, and registration reads that order, so the
    // two calls cannot be swapped.
    module->OnCreate(this);
    m_ModuleContainer->OnModuleCreate(module);
}

Ref<IPmrModule> ActorAbstract::FindActorModule(const Type& type) const
{
    Ref<IPmrModule> module;
    m_ModuleContainer->TryGetModule(type, module);
    return module;
}

Ref<IPmrEntity> ActorAbstract::entity()
{
    // A script that is not an entity leaves the weak reference empty, so the next call tries the
    // cast again.
    if (!m_Entity && m_ActorBehaviour)
    {
        m_Entity = m_ActorBehaviour->targetScript.As<IPmrEntity>();
    }
    return m_Entity.Lock();
}

Ref<SceneObject> ActorAbstract::modelRootSceneObject() const
{
    return ObjectOf(m_Nodes.ModelRoot);
}

Ref<SceneObject> ActorAbstract::colliderRootSceneObject() const
{
    return ObjectOf(m_Nodes.ColliderRoot);
}

void ActorAbstract::SetActorRootActive(bool active)
{
    SetNodeActive(m_Nodes.ActorRoot, active);
}

void ActorAbstract::SetModelRootActive(bool active)
{
    SetNodeActive(m_Nodes.ModelRoot, active);
}

void ActorAbstract::SetActorRootScale(Vector3 scale)
{
    if (!Vector3::Approximately(m_Nodes.ActorRoot->localScale(), scale))
    {
        m_Nodes.ActorRoot->setLocalScale(scale);
    }
}

void ActorAbstract::SetModelRootScale(Vector3 scale)
{
    m_Nodes.ModelRoot->setLocalScale(scale);
}

void ActorAbstract::SetModelScale(float scale)
{
    // Compares with the remembered scale, not with the node, so a scale set directly through
    // SetModelRootScale is not noticed here.
    if (!Maths::Approximately(scale, m_ModelScale))
    {
        m_ModelScale = scale;
        SetModelRootScale(Vector3::one * scale);
    }
}

void ActorAbstract::SetRootScale(float scale)
{
    m_EntityTransform->setLocalScale(Vector3::one * scale);
}

void ActorAbstract::ResetModelRootTransform()
{
    m_Nodes.EntityActorRoot->setLocalPosition(Vector3::zero);
}

void ActorAbstract::SetActorRootY(float offsetY)
{
    // Adds to the present height: two calls with 0.5 raise the root by 1. OnDespawn puts it back
    // to zero.
    m_Nodes.ActorRoot->setLocalPosition(m_Nodes.ActorRoot->localPosition() + Vector3(0.0f, offsetY, 0.0f));
}

void ActorAbstract::SetLocation(Vector3 position, bool stopMove)
{
    SetPosXYZ(position);
    if (stopMove)
    {
        StopMovement();
    }
}

void ActorAbstract::SetPosXYZ(Vector3 position)
{
    m_EntityTransform->setPosition(position);
}

Vector3 ActorAbstract::GetLocation() const
{
    return m_EntityTransform->position();
}

Vector3 ActorAbstract::GetForward() const
{
    return m_Nodes.RotationRoot->forward();
}

void ActorAbstract::StopMovement()
{
    // An actor that stands still is otherwise not checked, so this makes the next ground pass
    // detect the ground once more.
    willDetectGroundNextUpdate = true;
    StopMovementModule();
}

Vector3 ActorAbstract::GetHitEffectPosition(float radiusScale) const
{
    const Vector3 center = GetLocation() + m_HitMassCenter;
    if (radiusScale < Maths::Epsilon)
    {
        return center;
    }
    Vector3 direction = Random::onUnitSphere();
    // Folds the lower half of the sphere upwards, so the point is not below the centre. With a hit
    // size z of 2 and a scale of 0.5 it lies 1 unit away.
    direction.y = std::abs(direction.y);
    return center + direction * (m_HitMassSize.z * radiusScale);
}

Vector3 ActorAbstract::GetHitEffectPosition(Vector3 atkPos, float forwardScale, float radiusScale) const
{
    Vector3 direction;
    return GetHitEffectPosition(atkPos, direction, forwardScale, radiusScale);
}

Vector3 ActorAbstract::GetHitEffectPosition(Vector3 atkPos, Vector3& fwdXZ, float forwardScale, float radiusScale) const
{
    const Vector3 location = GetLocation();
    // The height is left out, so an attacker at an offset of (3, 5, 4) gives (0.6, 0, 0.8).
    fwdXZ = Vector3(atkPos.x - location.x, 0.0f, atkPos.z - location.z).normalized();

    const Vector2 onDisc = Random::insideUnitCircle() * radiusScale;
    // Stands the disc upright, facing the attacker: its x goes sideways and its y upwards. Here
    // radiusScale is the radius itself and is not multiplied by the hit size.
    const Vector3 scatter = Quaternion::LookRotation(fwdXZ) * Vector3(onDisc.x, std::abs(onDisc.y), 0.0f);
    const float push = forwardScale < Maths::Epsilon ? 0.0f : m_HitMassSize.z * forwardScale;
    return location + m_HitMassCenter + fwdXZ * push + scatter;
}

} // namespace Palomir::ActorSystem
