#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Scenes/SceneObject.h"

#include <cstdint>
#include <vector>

namespace Engine
{
class TrailRenderer;
} // namespace Engine

namespace Palomir::EffectSystem
{

/// One object that a delayed activation shows once its delay has passed.
struct EM_DelayActiveData
{
    PMR_DESCRIBED;

public:
    float delayValue() const { return delay; }

    /// Clears the trail, then hides the target when it has a delay, or gives it back its captured flag.
    void Prepare();
    /// Shows the target once `timePass` is beyond the delay; answers whether it is.
    bool Update(float timePass);
    /// The target is active exactly when the delay is below `time`. In an editor preview the animators below it are
    /// first brought to the time since the delay.
    void SetTime(float time, bool isPlaying);
    /// The editor's bar colour for a share of the delay.
    static Color GetHealthBarColor(float value);

    Ref<SceneObject> targetSceneObject;
    float delay = 0.0f;                  ///< Seconds.
    std::int8_t m_HasTrailRenderer = -1; ///< -1 not looked up yet, 0 none, 1 present.
    Ref<TrailRenderer> m_TrailRenderer;
    bool m_DefaultActiveFlag = true;
};

/// One object that a delayed deactivation hides once its delay has passed.
struct EM_DelayInactiveData
{
    PMR_DESCRIBED;

public:
    float delayValue() const { return delay; }

    /// Hides the target once `timePass` is beyond the delay; answers whether it is.
    bool Update(float timePass);
    /// The target is active exactly when `time` is below the delay.
    void SetTime(float time, bool isPlaying);
    static Color GetHealthBarColor(float value);

    Ref<SceneObject> targetSceneObject;
    float delay = 0.0f; ///< Seconds.
};

/// Counts time from `Run` and updates its records until every one has finished. Owned by its component.
class EM_DelayModule
{
public:
    virtual ~EM_DelayModule() = default;

    virtual void Run() = 0;
    bool isUpdating() const { return m_Updating; }
    void StopUpdating() { m_Updating = false; }
    float timePassed() const { return m_TimePassed; }

protected:
    bool m_Updating = false;
    float m_TimePassed = 0.0f; ///< Seconds since `Run`.
};

/// Shows each target once its delay has passed since `Run`.
class EM_DelayActiveModule : public EM_DelayModule
{
    PMR_DESCRIBED;

public:
    /// Starts from time 0. The first run captures every target's active flag as its default; every run then hides the
    /// targets with a delay, and updates only when some target has one.
    void Run() override;
    void OnUpdate(float deltaTime);
    void SetTime(float evalTime);
    /// Every target is shown.
    void OnControlTimeStart();
    void OnControlTimeStop();
    float GetActiveMaxDelay() const;

    std::vector<EM_DelayActiveData>& controlledSceneObjects() { return m_ControlledSceneObjects; }

private:
    std::vector<EM_DelayActiveData> m_ControlledSceneObjects;
    bool m_CacheDefaultValues = false;
};

/// Hides each target once its delay has passed since `Run`.
class EM_DelayInactiveModule : public EM_DelayModule
{
    PMR_DESCRIBED;

public:
    /// Starts from time 0, and updates even without records.
    void Run() override;
    void OnUpdate(float deltaTime);
    void SetTime(float evalTime);
    void OnControlTimeStart();
    void OnControlTimeStop();
    float GetInactiveMaxDelay() const;

    std::vector<EM_DelayInactiveData>& controlledSceneObjects() { return m_ControlledSceneObjects; }

private:
    std::vector<EM_DelayInactiveData> m_ControlledSceneObjects;
};

} // namespace Palomir::EffectSystem
