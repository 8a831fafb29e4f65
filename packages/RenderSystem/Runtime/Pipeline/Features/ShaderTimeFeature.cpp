/*
 * Writes time, sine and cosine vectors to the shader globals for each camera, without enqueueing a
 * pass. Create must run first, because the property ids stay 0 until it resolves the names.
 */
#include "RenderSystem/Runtime/Pipeline/Features/ShaderTimeFeature.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"

namespace BRASK::RP
{

PMR_REFLECT(ShaderTimeFeature, ScriptableRendererFeature)
{
    PMR_FIELD(resetTime);
    PMR_FIELD(timeName);
    PMR_FIELD(sinTimeName);
    PMR_FIELD(cosTimeName);
}

double ShaderTimeFeature::Now()
{
    // ShaderVarFeature reads this clock too, so both features follow the same time source.
    return Application::isPlaying() ? Time::preciseTime() : Time::preciseRealtime();
}

void ShaderTimeFeature::Create()
{
    timeId = Shader::PropertyToID(timeName);
    sinTimeId = Shader::PropertyToID(sinTimeName);
    cosTimeId = Shader::PropertyToID(cosTimeName);
}

void ShaderTimeFeature::AddRenderPasses(ScriptableRenderer& /*renderer*/, RenderingData& /*renderingData*/)
{
    SetShaderTimeValues(Now());
}

void ShaderTimeFeature::SetShaderTimeValues(double now) const
{
    // The time is wrapped first, so all three vectors derive from the same wrapped value.
    const auto vectors = Palomir::PmrShaderTime::VectorsAt(Palomir::PmrShaderTime::Wrap(now, resetTime));
    ShaderProperties& globals = Shader::globals();
    globals.SetVector(timeId, vectors.time);
    globals.SetVector(sinTimeId, vectors.sinTime);
    globals.SetVector(cosTimeId, vectors.cosTime);
}

} // namespace BRASK::RP
