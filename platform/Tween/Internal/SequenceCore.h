#pragma once

#include "Tween/Internal/TweenCore.h"

#include <vector>

namespace Engine
{
/// The timeline behind a Sequence handle. Its steps are fixed from its first update on.
class SequenceCore final : public TweenCore
{
public:
    SequenceCore() : TweenCore(0.0f, Ease::Linear) {}

    void Insert(double time, Tween tween);
    void Prepend(Tween tween);
    void InsertCallback(double time, Action<> callback);
    void AppendInterval(double seconds);

    /// Where the step added last begins.
    double joinTime() const { return m_JoinTime; }

private:
    /// A tween or a callback.
    struct Step
    {
        double start = 0.0;
        double end = 0.0;
        Tween tween;
        Action<> callback;
        bool isReached = false;
    };

    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;
    void OnKilled() override;

    /// Takes control of the tween; null when it cannot be had.
    TweenCore* Adopt(Tween tween);
    void AddTween(double time, Tween tween, const TweenCore& child);
    void AddStep(Step step);

    /// Brings every step to a time within one loop; false when a callback moved or killed the sequence.
    bool SweepTo(double time, bool withCallbacks);
    static void Enter(Step& step, double time, bool withCallbacks);
    static void Leave(Step& step);

    std::pmr::vector<Step> m_Steps{&Pool()}; ///< By start time, then in the order added.
    double m_JoinTime = 0.0;
    int m_ShownLoop = 0;
};
} // namespace Engine
