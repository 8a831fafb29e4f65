/*
 * Describes the clip's length to reflection, its one stored value.
 */
#include "Engine/Audio/AudioClip.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(AudioClip, Asset)
{
    PMR_FIELD(m_Length);
}

} // namespace Engine
