/*
 * Describes the sky box's material to the reflection system.
 */
#include "Engine/Rendering/Skybox.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{
PMR_REFLECT(Skybox, Behaviour)
{
    PMR_FIELD(material);
}
} // namespace Engine
