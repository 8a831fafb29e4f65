#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class ClipAnimator;

/// Where a clip stands on its animator's timeline.
enum class ClipState : std::int32_t
{
    NotStarted = 0,
    Running = 1,
    Finished = 2,
};

/// Where a tween clip starts from.
enum class ClipFromType : std::int32_t
{
    CustomValue = 0,  ///< From `from`.
    CurrentValue = 1, ///< From the target's value when the clip is entered.
};

/// The eases of the clip package.
enum class ClipEase : std::int32_t
{
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InCubic = 4,
    OutCubic = 5,
    InOutCubic = 6,
    InSine = 7,
    OutSine = 8,
    InOutSine = 9,
    OutBack = 10,
};

class ClipEases
{
public:
    /// The eased share at `t`, which is clamped to [0, 1]; an unknown ease is linear.
    static float Evaluate(ClipEase ease, float t);
};

/// One clip of an animator's timeline: from `start`, for `duration` seconds. The animator calls its hooks; a clip
/// that throws is logged and the others go on.
class AnimatorClip : public virtual Object
{
    PMR_DESCRIBED;

public:
    float start = 0.0f;    ///< Seconds into the timeline.
    float duration = 1.0f; ///< Seconds; 0 or less lasts no time.

    ClipState state() const { return m_State; }

    /// Told once, when the animator wakes or the clip is added.
    virtual void OnAddedToAnimator(ClipAnimator& animator) {}
    /// The object the clip drives, if any.
    virtual Ref<Object> GetTarget() const { return nullptr; }
    virtual bool IsValid() const { return true; }
    virtual void SetTarget(const Ref<SceneObject>& sceneObject) {}

    /// At every play, before any clip is entered.
    virtual void OnTimelineStart() {}
    virtual void OnEnter() {}
    /// While running, and once more with `normalizedTime` 1 before the exit. The authoring preview calls it with
    /// `isPreview` set and whatever state the clip is in.
    virtual void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) {}
    virtual void OnExit() {}

    virtual bool IsPlayableInPreview() const { return false; }
    virtual void OnPreviewModeChanged(bool isPreview) {}

private:
    friend class ClipAnimator;

    ClipState m_State = ClipState::NotStarted;
};

/// A clip that drives one value of its target. At timeline start an enabled initialiser sets its value.
template <class V>
class ValueClip : public AnimatorClip
{
public:
    struct Initializer
    {
        V value{};
        bool enabled = false;
    };

    Initializer initializer;

    virtual V GetCurrentValue() = 0;
    virtual void SetValue(V value) = 0;

    void OnTimelineStart() override
    {
        if (initializer.enabled)
        {
            SetValue(initializer.value);
        }
    }
};

/// A value clip that eases from a start value to `to`.
template <class V>
class TweenClip : public ValueClip<V>
{
public:
    ClipEase ease = ClipEase::Linear;
    ClipFromType fromType = ClipFromType::CustomValue;
    V from{};
    V to{};
    V CurrentFrom{}; ///< The start of the present run, taken when the clip is entered.

    void OnEnter() override { CurrentFrom = fromType == ClipFromType::CurrentValue ? this->GetCurrentValue() : from; }

    /// The eased share at a normalised time.
    float Eased(float normalizedTime) const { return ClipEases::Evaluate(ease, normalizedTime); }
};

/// Plays a timeline of clips on its object. Time advances with the frames while it plays; `Preview` evaluates a
/// moment for authoring tools without playing.
class ClipAnimator : public Behaviour
{
    PMR_DESCRIBED;

public:
    const std::vector<Ref<AnimatorClip>>& clips() const { return m_Clips; }
    /// Adds a clip and tells it so.
    void AddClip(const Ref<AnimatorClip>& clip);

    /// Starts the timeline from 0: every clip's timeline-start hook runs, then the clips due at 0 are entered.
    void Play();
    /// The same, and calls `onComplete` once when this play reaches the end of the timeline. A later play, with or
    /// without a callback, replaces it; stopping keeps it for the play that resumes.
    void Play(Action<> onComplete);
    void Stop();
    bool isPlaying() const { return m_IsPlaying; }
    float time() const { return m_Time; }
    /// The end of the last clip.
    float duration() const;

    /// Moves the timeline to a time and runs the hooks it crosses.
    void Evaluate(float timelineTime);
    /// Calls every clip's update with the preview flag, as the authoring tools do.
    void Preview(float timelineTime);

    bool playOnEnable = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void StepClip(AnimatorClip& clip, float timelineTime);

    std::vector<Ref<AnimatorClip>> m_Clips;
    float m_Time = 0.0f;
    bool m_IsPlaying = false;
    /// Counts the plays, so that a walk of the clips stops when a hook has started the timeline again.
    std::uint32_t m_PlayCount = 0;
    Action<> m_OnComplete; ///< Of the present play; cleared before it is called.
};
} // namespace Engine
