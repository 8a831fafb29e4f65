/*
 * Fills one static table with the numeric ids of shader properties, so that other code can use an
 * id without looking its name up again. Until Initialize has run, the table holds only default
 * values, which do not stand for these properties.
 */
#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"

#include "Engine/Rendering/Shader.h"

namespace Palomir
{

PmrShaderPropertyID::Ids PmrShaderPropertyID::s_Ids{};

void PmrShaderPropertyID::Initialize()
{
    // Designated initializers must follow the order in which Ids declares its members, and a
    // member left out silently gets its default. The string is what has to match the shader, and
    // it can differ from the member name: gary reads "_Gray" and flashColor reads
    // "_FlashColorValue".
    s_Ids = {
        .mainTex = Shader::PropertyToID("_MainTex"),
        .zTest = Shader::PropertyToID("_ZTest"),
        .alpha = Shader::PropertyToID("_Alpha"),
        .intensity = Shader::PropertyToID("_Intensity"),
        .maskClip = Shader::PropertyToID("_MaskClip"),
        .dissolvePercent = Shader::PropertyToID("_DissolvePercent"),
        .noiseTex = Shader::PropertyToID("_NoiseTex"),
        .edgeColor = Shader::PropertyToID("_EdgeColor"),
        .edgeWidth = Shader::PropertyToID("_EdgeWidth"),
        .tintColor = Shader::PropertyToID("_TintColor"),
        .rimWidth = Shader::PropertyToID("_RimWidth"),
        .rimColor = Shader::PropertyToID("_RimColor"),
        .rimPower = Shader::PropertyToID("_RimPower"),
        .color = Shader::PropertyToID("_Color"),
        .midValue = Shader::PropertyToID("_MIDValue"),
        .rotPara = Shader::PropertyToID("_RotPara"),
        .gridAlpha = Shader::PropertyToID("_gridAlpha"),
        .gary = Shader::PropertyToID("_Gray"),
        .frames = Shader::PropertyToID("_Frames"),
        .framesLayer2 = Shader::PropertyToID("_FramesLayer2"),
        .tailVector = Shader::PropertyToID("_TailVector"),
        .gradientTexture = Shader::PropertyToID("_GradientTex"),
        .outlineColor = Shader::PropertyToID("_OutlineColor"),
        .flashMode = Shader::PropertyToID("_FlashMode"),
        .flashAmount = Shader::PropertyToID("_FlashAmount"),
        .flashColor = Shader::PropertyToID("_FlashColorValue"),
        .dissolveThreshold = Shader::PropertyToID("_DissolveThreshold"),
    };
}

} // namespace Palomir
