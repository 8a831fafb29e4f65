/*
 * Redraws an animated ripple texture while it rains and gives it, with the rain intensity, to the
 * shaders as globals. Start builds the texture and a private copy of the material; until that copy
 * exists the two ripple setters only store their values, and CreateResources calls them again to
 * apply what was stored. Update is throttled by accumulated frame time and does the rest in one
 * pass: phases, blit, ambient light, optional PNG images and the place of the particles. The rain
 * keyword and the screen drops follow the enabled state.
 */
#include "SceneSystem/Runtime/Weather/TerrainRainV2.h"

#include "Base/IO/File.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Application/Application.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Scenes/Instantiate.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystem.h"
#include "SceneSystem/Runtime/Weather/RainDropPostEffect.h"

#include <array>
#include <cmath>

namespace Terrain::Weather
{

PMR_REFLECT(TerrainRainV2, Behaviour)
{
    PMR_FIELD(m_RaindropMat);
    PMR_FIELD(m_RaindropMap);
    PMR_FIELD(m_ReflectionTex);
    PMR_FIELD(RainTextureSize);
    PMR_FIELD(m_TimeMultiply);
    PMR_FIELD(m_Rain);
    PMR_FIELD(index);
    PMR_FIELD(SaveTexture);
    PMR_FIELD(m_UpdateInterval);
    PMR_FIELD(m_UpdatePass);
    PMR_FIELD(m_RawImage);
    PMR_FIELD(m_Depth);
    PMR_FIELD(m_TerrainEnvironmentV2);
    PMR_FIELD(m_RainAmbientCurve);
    PMR_FIELD(m_RippleHeight);
    PMR_FIELD(m_RainDropParticleSystemTemplate);
    PMR_FIELD(m_RainDropParticleSystemDistance);
    PMR_FIELD(m_RainDropParticleSystemTransform);
    PMR_FIELD(m_ActiveRainDrop);
    PMR_FIELD(m_RippleLevel);
    PMR_FIELD(Count);
    PMR_FIELD(tMul);
    PMR_FIELD(tAdd);
    // Level and height are described twice: the fields above are the bare stored values, while
    // these properties go through the setters, which also update the running material.
    PMR_PROPERTY(rippleLevel, setRippleLevel);
    PMR_PROPERTY(rippleHeight, setRippleHeight);
}

namespace
{

constexpr std::string_view k_RainKeyword = "WEATHER_RAIN";
constexpr std::array<std::string_view, 4> k_RippleKeywords = {"RIPPLE_L1", "RIPPLE_L2", "RIPPLE_L3", "RIPPLE_L4"};

/// The fractional part, towards zero: negative values keep their sign.
float Fraction(float value)
{
    return value - std::trunc(value);
}

} // namespace

void TerrainRainV2::setRippleLevel(int level)
{
    // Stored before the check, so a level set before the material copy exists is kept and applied
    // by CreateResources.
    m_RippleLevel = level;
    if (!m_RaindropMatRuntime)
    {
        return;
    }
    // Clears all four first, because the previous level is not known here and two ripple keywords
    // must not be on together.
    for (const std::string_view keyword : k_RippleKeywords)
    {
        m_RaindropMatRuntime->DisableKeyword(keyword);
    }
    if (level >= 1 && level <= 4)
    {
        // Level 3 takes index 2, "RIPPLE_L3"; 0 or 5 leaves all four off.
        m_RaindropMatRuntime->EnableKeyword(k_RippleKeywords[static_cast<std::size_t>(level - 1)]);
    }
}

void TerrainRainV2::setRippleHeight(float height)
{
    m_RippleHeight = height;
    if (m_RaindropMatRuntime)
    {
        m_RaindropMatRuntime->SetFloat("_RippleHeight", height);
    }
}

Ref<Texture2D> TerrainRainV2::SaveRenderTexToPng(const Ref<RenderTexture>& texture, std::string_view folderName,
                                                 int index)
{
    const Ref<Texture2D> image = New<Texture2D>(texture->width(), texture->height(), TextureFormat::RGBA32);
    const Ref<RenderTexture> previous = Graphics::activeRenderTarget();
    // ReadPixels reads from the active target, so the texture is bound for the read. The earlier
    // target is put back on both ways out, also when the read throws.
    Graphics::SetRenderTarget(texture);
    try
    {
        image->ReadPixels(Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())), 0,
                          0);
    }
    catch (...)
    {
        Graphics::SetRenderTarget(previous);
        throw;
    }
    Graphics::SetRenderTarget(previous);
    image->Apply();
    const std::string folder = Format("{0}/{1}", Application::environment().persistentDataPath, folderName);
    Directory::Create(folder);
    File::WriteAllBytes(Format("{0}/{1}.png", folder, index), image->EncodeToPNG());
    return image;
}

void TerrainRainV2::Start()
{
    CreateResources();
}

void TerrainRainV2::CreateResources()
{
    index = 0;
    // Without a source material nothing is built, and the component switches itself off.
    if (!m_RaindropMat)
    {
        setEnabled(false);
        return;
    }
    m_RaindropGenerated = New<RenderTexture>(RainTextureSize, RainTextureSize, m_Depth);
    m_RaindropGenerated->setName("Raindrop");
    m_RaindropGenerated->wrapMode = TextureWrapMode::Repeat;
    m_RaindropGenerated->hideFlags = HideFlags::DontSave;
    // Keywords, height and phases are set on this copy, so the assigned material keeps its own
    // values.
    m_RaindropMatRuntime = m_RaindropMat->Copy();
    m_RaindropMatRuntime->hideFlags = HideFlags::DontSave;

    Shader::EnableKeyword(k_RainKeyword);
    Shader::globals().SetTexture("_RippleTex", m_RaindropGenerated);
    Shader::globals().SetTexture("_ReflectionTex", m_ReflectionTex);

    setRippleLevel(m_RippleLevel);
    setRippleHeight(m_RippleHeight);

    if (m_RawImage)
    {
        m_RawImage->texture = m_RaindropGenerated;
    }
    if (!m_TerrainEnvironmentV2)
    {
        m_TerrainEnvironmentV2 = GetComponentInParent<TerrainEnvironmentV2>();
    }
    // Only in play, and only while no particle transform is set, so an assigned one is kept and a
    // second run adds no further copy.
    if (Application::isPlaying() && m_RainDropParticleSystemTemplate && !m_RainDropParticleSystemTransform)
    {
        m_RainDropParticleSystemTransform = Instantiate(m_RainDropParticleSystemTemplate, transform())->transform();
    }
}

void TerrainRainV2::Update()
{
    // The literal rounds to the smallest positive float, so every positive intensity passes. The
    // negated comparison also turns NaN away.
    if (!(m_Rain >= 1e-45f))
    {
        return;
    }
    m_UpdatePass += Time::deltaTime();
    // With the default interval of 1/30 s and frames of 0.02 s, the first frame sums to 0.02 and
    // returns, and the second reaches 0.04 and redraws. The surplus is dropped by the reset, which
    // gives 25 redraws a second.
    if (m_UpdatePass < m_UpdateInterval)
    {
        return;
    }
    m_UpdatePass = 0.0f;
    if (!m_RaindropMatRuntime)
    {
        return;
    }
    if (m_RainTimePropID == 0)
    {
        m_RainTimePropID = Shader::PropertyToID("_RainTime");
        m_RainPropID = Shader::PropertyToID("_RainIntensity");
    }
    const float time = Time::time();
    // Keeping the fraction holds the phases below 1 however long the game runs. With the defaults
    // at time 2, y is (0.85 * 2 + 0.2) * 1.5 = 2.85, which leaves 0.85.
    const Vector4 phases(
        Fraction((tMul.x * time + tAdd.x) * m_TimeMultiply), Fraction((tMul.y * time + tAdd.y) * m_TimeMultiply),
        Fraction((tMul.z * time + tAdd.z) * m_TimeMultiply), Fraction((tMul.w * time + tAdd.w) * m_TimeMultiply));
    m_RaindropMatRuntime->SetVector(m_RainTimePropID, phases);
    Shader::globals().SetFloat(m_RainPropID, m_Rain);

    // The current target is kept and set again after the blit, so later drawing does not land in
    // the ripple texture.
    const Ref<RenderTexture> previousTarget = Graphics::activeRenderTarget();
    Graphics::BlitNow(m_RaindropMap, m_RaindropGenerated, m_RaindropMatRuntime, 0);
    Graphics::SetRenderTarget(previousTarget);

    if (m_TerrainEnvironmentV2)
    {
        m_TerrainEnvironmentV2->setWeatherAmbient(m_RainAmbientCurve.Evaluate(m_Rain));
    }
    // One image for each redraw: with the default Count, 0.png to 23.png, and then no more until
    // index is set back.
    if (SaveTexture && index < Count)
    {
        SaveRenderTexToPng(m_RaindropGenerated, "Test", index);
        ++index;
    }
    if (m_RainDropParticleSystemTransform)
    {
        const Ref<Camera> camera =
            Palomir::SceneSystem::TerrainSupport::TerrainSystemLocator::TerrainSystemInstance()->mainCamera();
        if (camera)
        {
            const Ref<Transform> view = camera->transform();
            const Vector3 position = view->position();
            const Vector3 forward = view->forward();
            m_RainDropParticleSystemTransform->setRotation(Quaternion::Euler(0.0f, view->eulerAngles().y, 0.0f));
            // The particles stay at camera height and forward is not normalised on the ground, so
            // a tilted camera brings them closer: forward (0, -0.8, 0.6) at distance 10 puts them
            // 6 units ahead.
            m_RainDropParticleSystemTransform->setPosition({position.x + forward.x * m_RainDropParticleSystemDistance,
                                                            position.y,
                                                            position.z + forward.z * m_RainDropParticleSystemDistance});
        }
    }
}

void TerrainRainV2::OnEnable()
{
    Shader::EnableKeyword(k_RainKeyword);
    SwitchScreenDrops(true);
}

void TerrainRainV2::OnDisable()
{
    Shader::DisableKeyword(k_RainKeyword);
    SwitchScreenDrops(false);
}

void TerrainRainV2::OnDestroy()
{
    Shader::DisableKeyword(k_RainKeyword);
    SwitchScreenDrops(false);
}

void TerrainRainV2::SwitchScreenDrops(bool on)
{
    // With no template assigned, the shared effect is left as it is, also when switching off.
    if (!m_ActiveRainDrop)
    {
        return;
    }
    const Ref<RainDropRTSpace> space = RainDropRTSpace::Instance();
    if (space && space->targetEffect)
    {
        space->targetEffect->SetActiveRainDrop(on ? m_ActiveRainDrop : nullptr);
    }
}

} // namespace Terrain::Weather
