/*
 * Drives one transform along a stored path with at most one live tween. A start call does nothing
 * on an empty path; otherwise it kills the old tween, snaps the transform to the first point and
 * configures a new one. The owner's update calls then carry it to completion, which drops the
 * handle and fires the callback.
 */
#include "EffectSystem/Runtime/Movement/TweenPathModule.h"

#include "Engine/Scenes/Transform.h"
#include "Tween/Shortcuts.h"

namespace Palomir::EffectSystem
{

namespace
{
constexpr int k_SamplesPerSegment = 10;
}

TweenPathModule::TweenPathModule(Ref<Transform> transform) : m_CachedTransform(std::move(transform))
{
}

void TweenPathModule::SetPath(std::vector<Vector3> points)
{
    m_Path = std::move(points);
}

void TweenPathModule::StartFromFirstPoint()
{
    KillCurrentTweener();
    m_CachedTransform->setPosition(m_Path.front());
    lastPosition = m_Path.front();
}

void TweenPathModule::Configure(const Tween& tween)
{
    // Manual update leaves the stepping to `UpdateTween`. Speed-based reads the tween's duration
    // argument as units per second, so 20 units at speed 5 take 4 seconds.
    m_CurrentTweener = tween.SetSpeedBased(true)
                           .SetEase(easeFunc)
                           .SetUpdate(UpdateType::Manual)
                           .OnComplete(Bind(this, &TweenPathModule::TweenComplete));
}

void TweenPathModule::TweenTwoPoints()
{
    if (m_Path.empty())
    {
        return;
    }
    StartFromFirstPoint();
    Configure(DOMove(m_CachedTransform, m_Path.back(), speed));
}

void TweenPathModule::TweenPathPoints()
{
    if (m_Path.empty())
    {
        return;
    }
    StartFromFirstPoint();
    Configure(DOPath(m_CachedTransform, m_Path, speed, pathType, PathMode::Full3D, k_SamplesPerSegment));
}

void TweenPathModule::UpdateTween(float deltaTime)
{
    if (m_CurrentTweener.IsActive())
    {
        m_CurrentTweener.ManualUpdate(deltaTime, deltaTime);
    }
}

void TweenPathModule::KillCurrentTweener()
{
    if (m_CurrentTweener.IsActive())
    {
        m_CurrentTweener.Kill(false);
    }
    m_CurrentTweener = {};
}

void TweenPathModule::TweenComplete()
{
    // Dropped before the callback, which may start a new tween whose handle must survive.
    m_CurrentTweener = {};
    if (onTweenComplete)
    {
        // Emptied before the call, so a callback that assigns a successor does not lose it.
        const Action<> callback = std::exchange(onTweenComplete, nullptr);
        callback();
    }
}

} // namespace Palomir::EffectSystem
