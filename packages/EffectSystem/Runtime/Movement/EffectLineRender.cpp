/*
 * Each late update reads both transforms, hides the line if they are too close, and otherwise pins
 * the first and last points to them. The points between are spread evenly along the span and then
 * displaced in a frame built from the line's own direction, so waves turn with the line. The sine
 * phase is kept between frames; jitter keeps nothing.
 */
#include "EffectSystem/Runtime/Movement/EffectLineRender.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Random.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(WaveType, None, Random, Sin);

PMR_REFLECT(EffectLineRender, EffectMoveBase)
{
    PMR_FIELD(m_LineRenderer);
    PMR_FIELD(m_srcTransform);
    PMR_FIELD(m_dstTransform);
    PMR_FIELD(m_TimeSpeed);
    PMR_FIELD(m_WaveScale);
    PMR_FIELD(m_WaveAmplitude);
    PMR_FIELD(m_WaveType);
    PMR_FIELD(m_minDistance);
}

namespace
{
constexpr float k_Pi = 3.1415927f;
constexpr float k_NormaliseEpsilon = 1e-5f;
} // namespace

void EffectLineRender::OnCreate()
{
    Run();
}

void EffectLineRender::OnAssetLoadFinishAction(const Ref<EngineObject>& /*object*/)
{
    setEnabled(true);
}

void EffectLineRender::LateUpdate()
{
    SetupPositions();
}

void EffectLineRender::SetupPositions()
{
    if (!m_LineRenderer || !m_srcTransform || !m_dstTransform)
    {
        return;
    }
    m_srcPosition = m_srcTransform->position();
    m_dstPosition = m_dstTransform->position();
    m_dir = m_dstPosition - m_srcPosition;
    const float length = m_dir.magnitude();
    if (length < m_minDistance)
    {
        // The flag remembers the last switch, so the renderer is toggled only when the length
        // crosses the limit. A length equal to the limit is still drawn.
        if (m_isVisible)
        {
            m_LineRenderer->setEnabled(false);
            m_isVisible = false;
        }
        return;
    }
    if (!m_isVisible)
    {
        m_LineRenderer->setEnabled(true);
        m_isVisible = true;
    }
    const int count = m_LineRenderer->positionCount();
    if (count == 0)
    {
        return; // Nothing to draw: there is no point to put either end on.
    }
    // With a single point this is 0: both inner loops are skipped, so `along` never divides by
    // zero, and the point ends up on the destination.
    const int last = count - 1;
    m_LineRenderer->SetPosition(0, m_srcPosition);

    // A minimum distance of 0 or less lets coinciding ends get this far, where dividing by the
    // length would fail.
    const Vector3 direction = length > k_NormaliseEpsilon ? m_dir / length : Vector3::zero;
    const Quaternion look = Quaternion::LookRotation(direction);
    const Vector3 right = look * Vector3::right;
    const Vector3 up = look * Vector3::up;
    const Vector3 forward = look * Vector3::forward;
    // Gives the fraction of the way and the point there: with 5 points `last` is 4, so point 1 has
    // c = 0.25 and lies a quarter along.
    const auto along = [&](int i) {
        const float c = static_cast<float>(i) / static_cast<float>(last);
        return std::pair(c, m_srcPosition + m_dir * std::clamp(c, 0.0f, 1.0f));
    };
    switch (m_WaveType)
    {
    case WaveType::Sin:
        // The phase advances only in frames that reach this case, so it stands still while the
        // line is hidden.
        m_timePassed += Time::deltaTime() * m_TimeSpeed;
        for (int i = 1; i < last; ++i)
        {
            const auto [c, point] = along(i);
            Vector3 waved = point;
            if (m_WaveAmplitude.x > 0.0f)
            {
                // With a scale of 1 the phase grows by pi from end to end, half a wave; a scale of
                // 2 gives a full one. The z amplitude and scale play no part here.
                waved += right * (m_WaveAmplitude.x * Elementary::Sin(m_timePassed + c * k_Pi * m_WaveScale.x));
            }
            if (m_WaveAmplitude.y > 0.0f)
            {
                waved += up * (m_WaveAmplitude.y * Elementary::Sin(m_timePassed + c * k_Pi * m_WaveScale.y));
            }
            m_LineRenderer->SetPosition(i, waved);
        }
        break;
    case WaveType::Random:
        for (int i = 1; i < last; ++i)
        {
            const auto [c, point] = along(i);
            const float r1 = Random::Range(-m_WaveAmplitude.x, m_WaveAmplitude.x);
            const float r2 = Random::Range(-m_WaveAmplitude.y, m_WaveAmplitude.y);
            const float r3 = Random::Range(-m_WaveAmplitude.z, m_WaveAmplitude.z);
            m_LineRenderer->SetPosition(i, point + right * r1 + up * r2 + forward * r3);
        }
        break;
    case WaveType::None:
        break;
    }
    m_LineRenderer->SetPosition(last, m_dstPosition);
}

} // namespace Palomir::EffectSystem
