#include "SceneSystem/Runtime/Weather/TerrainLightning.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Random.h"
#include "Engine/Rendering/ShaderProperties.h"

#include <limits>
#include <utility>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainLightning::LightningCurve)
{
    PMR_FIELD(rangeMin);
    PMR_FIELD(rangeMax);
    PMR_FIELD(powerScale);
    PMR_FIELD(powerCurve);
}

PMR_REFLECT(TerrainLightning, Behaviour)
{
    PMR_FIELD(m_LightningCurveArray);
    PMR_FIELD(m_RandomWaitMin);
    PMR_FIELD(m_RandomWaitMax);
    PMR_FIELD(m_LightningCurveArrayIndex);
    PMR_FIELD(m_RandomWait);
    PMR_FIELD(m_WaitTimePassed);
    PMR_FIELD(m_Duration);
    PMR_FIELD(m_TimePassed);
    PMR_FIELD(m_RainV2);
    PMR_FIELD(m_LightnDirectionGloss);
    PMR_FIELD(m_IsLightening);
    PMR_PROPERTY(Lightning, setLightning);
    PMR_METHOD(Test);
}

namespace
{

constexpr std::string_view k_LightningKeyword = "TERRAIN_LIGHTNING";

} // namespace

void TerrainLightning::Awake()
{
    if (!m_RainV2)
    {
        m_RainV2 = GetComponentInParent<Terrain::Weather::TerrainRainV2>();
    }
    PrepareNextLightning();
}

void TerrainLightning::PrepareNextLightning()
{
    if (m_LightningCurveArray.empty())
    {
        return;
    }
    m_LightningCurveArrayIndex = Random::Range(0, static_cast<int>(m_LightningCurveArray.size()));
    m_IsLightening = false;
    m_RandomWait = Random::Range(m_RandomWaitMin, m_RandomWaitMax);
    const LightningCurve& curve = m_LightningCurveArray[static_cast<std::size_t>(m_LightningCurveArrayIndex)];
    m_Duration = Random::Range(curve.rangeMin, curve.rangeMax);
    m_TimePassed = 0.0f;
    m_WaitTimePassed = 0.0f;
    Shader::DisableKeyword(k_LightningKeyword);
    if (m_LightningDirectionGlossID == 0)
    {
        m_LightningDirectionGlossID = Shader::PropertyToID("Terrain_LightningDirectionGloss");
    }
}

void TerrainLightning::LateUpdate()
{
    // Without curves there is no flash to play; one under way when the curves were taken away goes out.
    if (m_LightningCurveArray.empty())
    {
        if (m_IsLightening)
        {
            m_IsLightening = false;
            Shader::DisableKeyword(k_LightningKeyword);
        }
        return;
    }
    // The curves were edited down past the chosen one: choose again rather than read past the array.
    if (m_LightningCurveArrayIndex < 0 ||
        std::cmp_greater_equal(m_LightningCurveArrayIndex, m_LightningCurveArray.size()))
    {
        PrepareNextLightning();
        return;
    }
    // A rain intensity that is no number counts as none, as it does for the rain itself.
    if (!m_RainV2 || !(m_RainV2->m_Rain >= k_MinRain))
    {
        // The rain stopped in the middle of a flash: the flash ends rather than staying lit.
        if (m_IsLightening)
        {
            PrepareNextLightning();
        }
        return;
    }
    m_WaitTimePassed += Time::deltaTime();
    if (m_WaitTimePassed < m_RandomWait)
    {
        return;
    }
    if (!m_IsLightening)
    {
        m_IsLightening = true;
        Shader::EnableKeyword(k_LightningKeyword);
    }
    m_TimePassed += Time::deltaTime();
    const float progress = m_TimePassed / m_Duration;
    const LightningCurve& curve = m_LightningCurveArray[static_cast<std::size_t>(m_LightningCurveArrayIndex)];
    m_LightnDirectionGloss.w = curve.powerCurve.Evaluate(progress) * curve.powerScale;
    Shader::globals().SetVector(m_LightningDirectionGlossID, m_LightnDirectionGloss);
    if (progress > 1.0f)
    {
        PrepareNextLightning();
    }
}

void TerrainLightning::OnEnable()
{
    // Disabling put out the keyword of a flash under way; the flash goes on lit.
    if (m_IsLightening)
    {
        Shader::EnableKeyword(k_LightningKeyword);
    }
}

void TerrainLightning::OnDisable()
{
    Shader::DisableKeyword(k_LightningKeyword);
}

void TerrainLightning::OnDestroy()
{
    Shader::DisableKeyword(k_LightningKeyword);
}

void TerrainLightning::setLightning(float power)
{
    m_LightnDirectionGloss.w = power;
    Shader::EnableKeyword(k_LightningKeyword);
    if (m_LightningDirectionGlossID == 0)
    {
        m_LightningDirectionGlossID = Shader::PropertyToID("Terrain_LightningDirectionGloss");
    }
    Shader::globals().SetVector(m_LightningDirectionGlossID, m_LightnDirectionGloss);
}

void TerrainLightning::Test()
{
    m_WaitTimePassed = std::numeric_limits<float>::max();
}

} // namespace Palomir::SceneSystem::TerrainSupport
