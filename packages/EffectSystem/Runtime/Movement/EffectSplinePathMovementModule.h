#pragma once

#include "Core/Runtime/Pools/ObjectPool.h"
#include "Core/Runtime/Spline/BSplinePath25DEvaluator.h"
#include "EffectSystem/Runtime/Movement/EffectMovementBehaviourModuleAbstract.h"

namespace Palomir::EffectSystem
{

/// The phase of a spline movement; not the application's update phases.
enum class UpdatePhase : std::int32_t
{
    None = 0,
    UpdatePath = 1,
    UpdateTracing = 2,
    UpdateEndDelay = 3,
};

/// Flies a projectile effect along a 2.5D B-spline from a start point to an end point at a constant horizontal speed.
/// The collision is reported when the path is complete; hit events appended by the game code then run while the
/// projectile sits at the end point, and the effect ends once they are done and the end delay has passed. The
/// evaluator and the hit-event list are made once per module and reused across plays.
class EffectSplinePathMovementModule : public EffectMovementBehaviourLineRendererModuleAbstract
{
    PMR_DESCRIBED;

public:
    enum class PlayOptionFlags : std::int32_t
    {
        None = 0,
        AddStartOffet = 1,
        AddEndOffset = 2,
    };

    /// A callback that runs once the projectile has sat at the end point for `delay` seconds, and holds the movement
    /// until `duration` seconds have passed there. Pooled.
    class DelayHitEvent : public virtual Object
    {
    public:
        float delay = 0.0f;    ///< Seconds; the action fires once `timePass` exceeds it.
        float duration = 0.0f; ///< Seconds; the delay plus the requested duration. The event ends past it.
        float timePass = 0.0f;
        Action<> action; ///< May be empty.
    };

    static constexpr float k_SqrClosetDistance = 0.01f; ///< Hit events advance within 0.1 units of the end point.

    /// `rotaiton` is the shooter's rotation, `distanceXZ` the horizontal distance the path is laid out for (positive),
    /// `duration` the flight time in seconds (positive) and `normallizedTimeOffset` the end delay in seconds.
    void Play(Vector3 startPosition, Vector3 endPosition, Quaternion rotaiton, float distanceXZ, float duration,
              float normallizedTimeOffset, PlayOptionFlags flag);
    /// The same, after rolling the rotation toward the target when the angle from `entityForward` lies in the path's
    /// roll window.
    void Play(Vector3 startPosition, Vector3 endPosition, Quaternion rotaiton, Vector3 entityForward, float distanceXZ,
              float duration, float normallizedTimeOffset, PlayOptionFlags flag);

    void AppendHitEvent(float delay, float duration, Action<> action);
    void AppendHitEvent(Action<> action);
    void AppendHitEvent(float duration, Action<> action);
    /// Only holds the movement for that long after arrival.
    void AppendHitEvent(float delay) override;

    void EnableModule() override;
    void DisableModule() override;
    void StartConnect() override {}
    void StartDisconnect() override {}
    void OnUpdate(float time, float deltaTime) override;
    void OnDrawGizmosSelected() override;

    Vector3 startPosition() const override { return m_StartPosition; }
    Vector3 endPosition() const override { return m_EndPosition; }
    Vector3 currentEndPosition() const override;

    const Ref<BSplinePath25DPathData>& pathData() const { return m_PathData; }
    void setPathData(Ref<BSplinePath25DPathData> pathData) { m_PathData = std::move(pathData); }
    UpdatePhase updatePhase() const { return m_UpdatePhase; }
    float updateDuration() const { return m_UpdateDuration; }
    float endDuration() const { return m_EndDuration; }
    float speed() const { return m_Speed; }
    size_t hitEventCount() const { return m_HitEvents.size(); }

    void UpdateLineRendererAnimations(float deltaTime);

protected:
    virtual void OnAfterPlaySetup();
    /// False when the collision callback stopped the effect.
    virtual bool UpdateEvaluation(float evaluateTime);
    /// False when the movement ended its effect, or its hit events' actions stopped it.
    virtual bool OnDelayUpdate(float deltaTime);
    virtual void Evaluate(float evaluateTime);

    /// Advances the hit events while the projectile sits at the end point. False when an action stopped the effect.
    bool UpdateHitEvents(Vector3 position, float deltaTime);

    Ref<BSplinePath25DPathData> m_PathData;
    float m_UpdateDuration = 0.0f;
    float m_EndDuration = 0.0f;
    float m_TimePassed = 0.0f;
    float m_EndUpdateDelay = 0.0f;
    Vector3 m_StartPosition;
    Vector3 m_EndPosition;
    Vector3 m_Forward;
    Vector3 m_Up;
    Ref<BSplinePath25DEvaluator> m_SplinePath = New<BSplinePath25DEvaluator>();
    UpdatePhase m_UpdatePhase = UpdatePhase::None;
    float m_Speed = 0.0f;
    BSplineSample m_CurrentSample;
    std::vector<Ref<DelayHitEvent>> m_HitEvents;
    PlayOptionFlags m_PlayOptionFlags = PlayOptionFlags::None;

private:
    void PlayCommon(Quaternion rotation, float distanceXZ, float duration, float endDelay);
    static const Ref<ObjectPool<DelayHitEvent>>& s_HitEventDelayPool();
};

constexpr EffectSplinePathMovementModule::PlayOptionFlags operator|(EffectSplinePathMovementModule::PlayOptionFlags a,
                                                                    EffectSplinePathMovementModule::PlayOptionFlags b)
{
    return static_cast<EffectSplinePathMovementModule::PlayOptionFlags>(static_cast<std::int32_t>(a) |
                                                                        static_cast<std::int32_t>(b));
}

/// The spline movement that follows its path only up to `traceNormalizedTime` and then homes on the target's hit mass
/// centre until it is inside the target's hit radius. It drives no line renderers, and times out when its target is
/// gone.
class EffectSplinePathTraceMovementBehaviour : public EffectSplinePathMovementModule
{
    PMR_DESCRIBED;

public:
    float traceNormalizedTime() const { return m_TraceNormalizedTime; }
    void setTraceNormalizedTime(float value) { m_TraceNormalizedTime = value; }

    void OnUpdate(float time, float deltaTime) override;
    /// One path step: evaluates at the value clamped to [0, 1], and starts homing once it reaches the trace time.
    void OnUpdatePath(float evaluateTime);
    /// One homing step toward `pos`; false when the collision callback stopped the effect.
    bool OnUpdateTracing(Vector3 pos, float deltaTime);

protected:
    bool OnDelayUpdate(float deltaTime) override;

private:
    float m_TraceNormalizedTime = 0.0f;
};

} // namespace Palomir::EffectSystem
