#pragma once

#include "GUI/Runtime/Transitions/UITransitionRunner.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// Plays a transition config on its object: forward or backward over a duration, after a delay, every frame or late in
/// every frame. Enabling the component starts a play; widgets start every transition of a group at once. It takes a
/// pooled runner of its config's type when created and gives it back when destroyed; without a config, or with one of
/// no type, it does nothing.
class UITransitionBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Plays only when the group name is this one's.
    void Play(std::string_view groupName, UITransitionPlayMode playType);
    /// Activates the object when the component is not live (which starts a play), then starts a play.
    void Play(UITransitionPlayMode playType);

    float normalizedTime() const { return m_NormalizedTime; }
    /// Turns manual mode on and shows the runner at that time at once.
    void setNormalizedTime(float time);

    std::string groupName;
    Ref<UITransitionConfig> config;
    Vector3 anchoredPosition; ///< The base position of the fade-and-translation type.
    float duration = -1.0f;   ///< Seconds; 0 or less takes the config's.
    bool forceUpdateOnEnable = false;
    UpdateTiming updateTiming = UpdateTiming::FromConfig;
    float delay = -1.0f; ///< Seconds before the transition moves; 0 or less for none.
    bool reverse = false;
    UpdateTiming runtimeUpdateTiming = UpdateTiming::Update;
    float runtimeDuration = 1.0f;
    bool runtimeForceUpdateOnEnable = false;
    bool manualMode = false; ///< The per-frame step does nothing; `normalizedTime` drives the runner.

    const Ref<UITransitionRunner>& runner() const { return m_Runner; }
    const std::vector<Ref<Transform>>& affectedTransforms() const { return m_AffectedTransforms; }
    bool isRunning() const { return m_IsRunning; }

protected:
    /// Takes the runner.
    void Awake() override;
    /// Starts a play.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void LateUpdate() override;

    void InitializeRunner();
    void PlayRunner();
    void Step();
    /// The time the play starts from: 1 backward, 0 forward.
    float startTime() const { return reverse ? 1.0f : 0.0f; }

    float m_TimePassed = 0.0f;
    float m_DelayTimePassed = 0.0f;
    float m_NormalizedTime = 0.0f;
    std::vector<Ref<Transform>> m_AffectedTransforms; ///< When not empty, what the children types animate.
    Ref<UITransitionRunner> m_Runner;
    bool m_IsRunning = false;
    bool m_HasInited = false;
};

} // namespace Palomir
