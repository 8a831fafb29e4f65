/*
 * Registers the settings base class for reflection under SettingsAsset, with no fields listed.
 */
#include "ActorSystem/Runtime/ActorModules/ActorModuleSettings.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::ActorSystem::ActorModules
{

PMR_REFLECT(ActorModuleSettings, SettingsAsset)
{
}

} // namespace Palomir::ActorSystem::ActorModules
