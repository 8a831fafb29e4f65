/*
 * Registers the message relays for reflection. It includes the header of every relay registered
 * below, so a new relay needs both its include and its entry here.
 */
#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourAnimatorMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourApplicationMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourAudioMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourCameraMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourCollision2DMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourCollisionMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourInputMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourRendererMessage.h"
#include "Core/Runtime/MessageRelays/PmrBehaviourTransformMessage.h"

namespace Palomir
{

// The entries have empty bodies, so a relay's bound script is not listed as a reflected field.
PMR_REFLECT(PmrBehaviourMessage, Behaviour)
{
}

// The base named here and in the entries below is `PmrBehaviourMessage`, not the template
// `PmrBehaviourMessageInternal` that stands between them in C++ and has no entry of its own.
PMR_REFLECT(PmrBehaviourAnimatorMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourApplicationMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourAudioMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourCameraMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourCollisionMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourCollision2DMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourInputMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourRendererMessage, PmrBehaviourMessage)
{
}

PMR_REFLECT(PmrBehaviourTransformMessage, PmrBehaviourMessage)
{
}

} // namespace Palomir
