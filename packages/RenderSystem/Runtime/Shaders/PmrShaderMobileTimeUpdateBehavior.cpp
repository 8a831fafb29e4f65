/*
 * Looks up three shader property ids on waking and then writes the wrapped time, its sine and its
 * cosine to the shader globals at each update. The ids, the flag and the singleton reference are
 * static, so the code counts on one live instance at a time.
 */
#include "RenderSystem/Runtime/Shaders/PmrShaderMobileTimeUpdateBehavior.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir
{

PMR_REFLECT(PmrShaderMobileTimeUpdateBehavior, Behaviour)
{
    PMR_FIELD(resetTime);
}

Ref<PmrShaderMobileTimeUpdateBehavior>& PmrShaderMobileTimeUpdateBehavior::s_Singleton()
{
    return Immortal<Ref<PmrShaderMobileTimeUpdateBehavior>, PmrShaderMobileTimeUpdateBehavior>();
}

void PmrShaderMobileTimeUpdateBehavior::Awake()
{
    // The ids are set before the flag goes up, so code that sees s_IsUpdating as true can use
    // them.
    timeId = Shader::PropertyToID(timeName);
    sinTimeId = Shader::PropertyToID(sinTimeName);
    cosTimeId = Shader::PropertyToID(cosTimeName);
    s_Singleton() = this;
    s_IsUpdating = true;
}

void PmrShaderMobileTimeUpdateBehavior::Update()
{
    // One time sample feeds all three vectors, which keeps them consistent within a frame.
    const PmrShaderTime::Vectors now = PmrShaderTime::Now(resetTime);
    ShaderProperties& globals = Shader::globals();
    globals.SetVector(timeId, now.time);
    globals.SetVector(sinTimeId, now.sinTime);
    globals.SetVector(cosTimeId, now.cosTime);
}

void PmrShaderMobileTimeUpdateBehavior::OnDestroy()
{
    s_IsUpdating = false;
    s_Singleton() = nullptr;
}

} // namespace Palomir
