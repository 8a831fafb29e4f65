#pragma once

#include "ActorSystem/Runtime/Actor/PmrActorCommand.h"
#include "ActorSystem/Runtime/ActorModules/AbstractActorModule.h"
#include "ActorSystem/Runtime/Settings/PmrActorSystemSettings.h"
#include "Core/Runtime/Commands/PmrCommandQueueExecutor.h"

namespace Palomir::ActorSystem
{

/// Runs an actor's commands one at a time, and gives each actor command the actor as its context. Creating it raises
/// `NullReferenceError` until `PmrActorSystemSettings` has been preloaded.
template <class TActor>
class CommandModule : public UpdatingActorModule<TActor>
{
public:
    /// The player's input is appended here.
    const Ref<PmrCommandQueueInputExecutor>& commandExecutor() const { return m_Executor; }

    void AppendAutoCommand(const Ref<IPmrCommand>& newCommand) { m_Executor->AppendAutoCommand(newCommand); }

    void OnCreate(const Ref<IActor>& owner) override
    {
        UpdatingActorModule<TActor>::OnCreate(owner);
        const auto settings = PmrActorSystemSettings::globalActorModuleSettings();
        this->setDespawnOrder(settings->commandModuleDespawnOrder);
        this->setUpdateOrder(settings->commandModuleUpdateOrder);
        m_Executor->onSetRunningCommand = Bind(this, &CommandModule::OnSetRunningCommand);
    }

    void OnUpdate(float localTime, float localDeltaTime) override { m_Executor->Execute(localTime, localDeltaTime); }

    /// Stops the running command and recycles the waiting ones.
    void OnDespawn() override { m_Executor->OnDespawn(); }
    void OnRespawn() override { m_Executor->OnRespawn(); }

private:
    void OnSetRunningCommand(const Ref<IPmrCommand>& command)
    {
        if (const auto actorCommand = command.As<PmrActorCommandAbstract>())
        {
            actorCommand->SetContext(this->actor());
        }
    }

    Ref<PmrCommandQueueInputExecutor> m_Executor = New<PmrCommandQueueInputExecutor>();
};

} // namespace Palomir::ActorSystem
