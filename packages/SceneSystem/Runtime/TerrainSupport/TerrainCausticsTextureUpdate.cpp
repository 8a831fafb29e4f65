/*
 * Steps through a texture atlas and publishes the current cell as shader globals. The texture is
 * set on waking and cleared on destruction, while `Update` sends the cell's offset, scale and
 * channel mask and then advances the clock, so a new frame is first shown by the next update.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainCausticsTextureUpdate.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/ShaderProperties.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCausticsTextureUpdate, Behaviour)
{
    PMR_FIELD(causticsAnimationFrame);
    PMR_FIELD(causticsAnimationTime);
    PMR_FIELD(m_TimeScaleCurve);
    PMR_FIELD(m_CausticsAnimationTexture);
    PMR_FIELD(m_TimeScale);
}

namespace
{

constexpr std::string_view k_TextureName = "_CausticsAnimationTexture";
constexpr float k_FrameTime = 0.04f;

} // namespace

void TerrainCausticsTextureUpdate::ChangeCausticsAnimationTexture()
{
    Shader::globals().SetTexture(k_TextureName, m_CausticsAnimationTexture);
}

void TerrainCausticsTextureUpdate::Awake()
{
    ChangeCausticsAnimationTexture();
}

void TerrainCausticsTextureUpdate::OnDestroy()
{
    Shader::globals().SetTexture(k_TextureName, nullptr);
}

void TerrainCausticsTextureUpdate::Update()
{
    // Zero marks the IDs as not yet looked up; both are resolved together on the first update.
    if (m_OffsetAndScaleID == 0)
    {
        m_OffsetAndScaleID = Shader::PropertyToID("causticsOffsetAndScale");
        m_ColorChannelID = Shader::PropertyToID("causticsAnimationColorChannel");
    }
    // Frame 37 gives channel 2 and cell 5, thus column 1 and row 1: offset (0.25, 0.25) with the
    // blue mask (0, 0, 1, 0).
    const int frame = causticsAnimationFrame;
    const int channel = frame / 16;
    const int cell = frame % 16;
    const int column = cell % 4;
    const int row = cell / 4;
    const Vector4 mask(channel == 0 ? 1.0f : 0.0f, channel == 1 ? 1.0f : 0.0f, channel == 2 ? 1.0f : 0.0f, 0.0f);
    Shader::globals().SetVector(
        m_OffsetAndScaleID, Vector4(static_cast<float>(column) * 0.25f, static_cast<float>(row) * 0.25f, 0.25f, 0.25f));
    Shader::globals().SetVector(m_ColorChannelID, mask);

    causticsAnimationTime += m_TimeScaleCurve.Evaluate(Time::time()) * m_TimeScale * Time::deltaTime();
    // Advances at most one frame per update and drops the excess: a gathered 0.1 still gives one
    // step. Frame 47 wraps to 0.
    if (causticsAnimationTime >= k_FrameTime)
    {
        causticsAnimationFrame = causticsAnimationFrame + 1 >= k_FrameCount ? 0 : causticsAnimationFrame + 1;
        causticsAnimationTime = 0.0f;
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
