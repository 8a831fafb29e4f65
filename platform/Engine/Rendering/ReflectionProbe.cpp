/*
 * Records capture requests by frame number and judges completion by comparing frames. A request
 * made in frame 10 as id 1 is unfinished throughout frame 10 and finished from frame 11.
 */
#include "Engine/Rendering/ReflectionProbe.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"

namespace Engine
{

PMR_REFLECT(ReflectionProbe, Behaviour)
{
    PMR_FIELD(resolution);
}

int ReflectionProbe::RenderProbe()
{
    if (!m_Texture)
    {
        // `resolution` is read only here, so changing it later does not resize the cube.
        m_Texture = New<Cubemap>(resolution, resolution);
    }
    m_RequestFrames.push_back(Time::frameCount());
    return static_cast<int>(m_RequestFrames.size());
}

bool ReflectionProbe::IsFinishedRendering(int renderId) const
{
    if (renderId < 1 || renderId > renderCount())
    {
        throw RangeError(Format("No capture of the probe has the id {0}", renderId));
    }
    return Time::frameCount() > m_RequestFrames[static_cast<std::size_t>(renderId - 1)];
}

} // namespace Engine
