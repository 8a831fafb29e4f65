#pragma once

#include "ActorSystem/Runtime/Actor/ActorAbstract.h"
#include "ActorSystem/Runtime/ActorModules/AbstractActorModule.h"

namespace Sample
{

/// A villager as the framework sees him: an actor on the engine's clock, on flat ground, whose bones are below his
/// model root and whose other nodes are below his actor root. His `Villager` component owns and ticks him.
class VillagerActor : public Palomir::ActorSystem::ActorAbstract
{
public:
    Engine::Ref<Palomir::IPmrTime> localTime() const override { return m_Clock; }
    void setLocalTime(Engine::Ref<Palomir::IPmrTime> clock) override { m_Clock = std::move(clock); }

    bool isMoving() const override { return m_IsMoving; }
    void setIsMoving(bool isMoving) override { m_IsMoving = isMoving; }
    void StopMovementModule() override { m_IsMoving = false; }

    void FaceTo(Engine::Vector3 position) override;
    void SetBodyActive(bool flag) override { SetModelRootActive(flag); }
    bool GetBodyActive() const override;

    bool TryGetActorNode(std::string_view name, Engine::Ref<Engine::Transform>& node) override;
    bool TryGetBone(std::string_view name, Engine::Ref<Engine::Transform>& node) override;
    Engine::Ref<Engine::Transform> GetBone(std::string_view name) override;
    bool TryGetBoneFollowingNode(std::string_view, Engine::Ref<Engine::Transform>&) override { return false; }

    Palomir::DetectGroundRet DetectGround() override { return Palomir::DetectGroundRet::Success; }
    Palomir::DetectGroundRet SampleGround(Engine::Vector3& position) override;

    float speed = 1.0f; ///< Metres per second, while he is moving.

private:
    Engine::Ref<Palomir::IPmrTime> m_Clock;
    bool m_IsMoving = false;
};

/// Walks its actor straight ahead while he is moving.
class WalkModule : public Palomir::ActorSystem::UpdatingActorModule<VillagerActor>
{
public:
    void OnUpdate(float localTime, float deltaTime) override;
    void OnDespawn() override {}
    void OnRespawn() override {}
};

} // namespace Sample
