/*
 * Registers the component base for reflection as a Behaviour without fields of its own.
 */
#include "ActorSystem/Runtime/AttachmentBehavior/AttachmentBehaviorRuntimeComponentBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT(AttachmentBehaviorRuntimeComponentBehaviour, Behaviour)
{
}

} // namespace Palomir::ActorSystem
