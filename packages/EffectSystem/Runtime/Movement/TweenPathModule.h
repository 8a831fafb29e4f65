#pragma once

#include "Tween/Tween.h"

#include <vector>

namespace Engine
{
class Transform;
}

namespace Palomir::EffectSystem
{

/// Moves a transform from the first point of a path to its last, or through all of them, with a speed-based tween
/// that its owner advances by hand. Completing calls `onTweenComplete` once.
class TweenPathModule : public virtual Object
{
public:
    explicit TweenPathModule(Ref<Transform> transform);

    void SetPath(std::vector<Vector3> points);
    /// Puts the transform at the first point and starts a move to the last.
    void TweenTwoPoints();
    /// Puts the transform at the first point and starts a path through all points by `pathType`.
    void TweenPathPoints();
    /// Advances the running tween, by the same delta scaled and unscaled; nothing without one.
    void UpdateTween(float deltaTime);
    /// Kills the running tween without completing it.
    void KillCurrentTweener();

    const std::vector<Vector3>& path() const { return m_Path; }
    bool isTweening() const { return m_CurrentTweener.IsActive(); }

    Ease easeFunc = Ease::Linear;
    PathType pathType = PathType::Linear;
    float speed = 0.0f;   ///< Units per second.
    Vector3 lastPosition; ///< Where the last tween started.
    Action<> onTweenComplete;

private:
    void StartFromFirstPoint();
    void Configure(const Tween& tween);
    void TweenComplete();

    std::vector<Vector3> m_Path;
    Tween m_CurrentTweener;
    Ref<Transform> m_CachedTransform;
};

} // namespace Palomir::EffectSystem
