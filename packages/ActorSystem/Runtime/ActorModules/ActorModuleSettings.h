#pragma once

#include "Core/Runtime/GameEntity/IActorModule.h"
#include "Engine/Objects/Asset.h"

namespace Palomir::ActorSystem::ActorModules
{

/// The base of the game's asset that names the animations for standing and walking. For the orders of the modules, see
/// the record of the same name in `PmrActorSystemSettings.h`.
class ActorModuleSettings : public SettingsAsset
{
public:
    virtual Ref<IPlayAnimationParameter> standAnimatorParameter() const = 0;
    virtual Ref<IPlayAnimationParameter> walkAnimatorParameter() const = 0;
};

} // namespace Palomir::ActorSystem::ActorModules
