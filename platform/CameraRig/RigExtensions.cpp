/*
 * Describes the extensions to reflection and shifts a shot by an offset turned into its rotation.
 */
#include "CameraRig/RigExtensions.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(RigExtension, Behaviour)
{
}

PMR_REFLECT(CameraOffset, RigExtension)
{
    PMR_FIELD(m_Offset);
    PMR_FIELD(applyAfter);
}

PMR_REFLECT(PostProcessingExtension, RigExtension)
{
    PMR_FIELD(profile);
}

void CameraOffset::OnAfterStage(RigStage stage, Shot& shot)
{
    if (stage == applyAfter)
    {
        // With the view turned 90 degrees about y, an offset of 3 to the right moves the shot 3
        // towards negative z.
        shot.position += shot.rotation * m_Offset;
    }
}

} // namespace Engine
