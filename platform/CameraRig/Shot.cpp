/*
 * Describes the shot's stages and the lens fields to reflection, by the names they have in code.
 */
#include "CameraRig/Shot.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(RigStage, Body, Aim, Noise, Finalize);

PMR_REFLECT(Lens)
{
    PMR_FIELD(fieldOfView);
    PMR_FIELD(orthographic);
    PMR_FIELD(orthographicSize);
    PMR_FIELD(nearClipPlane);
    PMR_FIELD(farClipPlane);
}

} // namespace Engine
