#pragma once

#include "Core/Runtime/GameEntity/IActor.h"

#include <vector>

namespace Palomir::ActorSystem
{

/// The base of the modules that work with any actor. The actor makes and owns them: see `CreateActorModule`.
class AbstractActorModule : public virtual IActorModule
{
public:
    int despawnOrder() const override { return 0; }

    /// An override calls this first.
    void OnCreate(const Ref<IActor>& owner) override { m_Actor = owner; }
    void OnScriptDestroy() override {}
    void OnBehaviourDestroy() override {}

protected:
    Weak<IActor> m_Actor;
};

/// The base of the modules that are tied to the game's actor class. On an actor of another class, `actor` is empty.
template <class TActor>
class AbstractActorModuleOf : public virtual IActorModule
{
public:
    /// The order is read when modules are registered, so set it in `OnCreate`.
    int despawnOrder() const override { return m_DespawnOrder; }
    virtual void setDespawnOrder(int order) { m_DespawnOrder = order; }

    Ref<TActor> actor() const { return m_Actor.Lock(); }

    /// An override calls this first.
    void OnCreate(const Ref<IActor>& owner) override { m_Actor = owner.As<TActor>(); }
    void OnScriptDestroy() override {}
    void OnBehaviourDestroy() override {}

protected:
    Weak<TActor> m_Actor;

private:
    int m_DespawnOrder = 0;
};

/// The same for a module that takes part in the update pass, from the second pass after its creation on.
template <class TActor>
class UpdatingActorModule : public AbstractActorModuleOf<TActor>, public IPmrModuleUpdate
{
public:
    int updateOrder() const override { return m_UpdateOrder; }
    void setUpdateOrder(int order) override { m_UpdateOrder = order; }
    bool enableUpdate() const override { return m_EnableUpdate; }
    void setEnableUpdate(bool enable) override { m_EnableUpdate = enable; }

private:
    int m_UpdateOrder = 0;
    bool m_EnableUpdate = true;
};

/// For `PMR_ATTRIBUTE`: tells the game's tools which modules an actor extension belongs to.
struct ActorModuleExtensionOwnerAttribute
{
    std::vector<const Type*> moduleTypes;
};

} // namespace Palomir::ActorSystem
