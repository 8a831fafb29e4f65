#pragma once

#include "EffectSystem/Runtime/Ballistics/EffectBallisticsConfig.h"
#include "EffectSystem/Runtime/Movement/EffectMovementAbstract.h"

namespace Palomir::EffectSystem
{

/// The base of the older movement components, which take their rotation flag from a ballistics config and report
/// their end through the effect's movement event handler. Disabling or destroying it kills the tweens that move its
/// transform.
class EffectMoveBase : public EffectMovementAbstract
{
    PMR_DESCRIBED;

public:
    virtual bool IsTracing() const { return false; }
    virtual bool HasTimeoutEvent() const { return true; }
    /// Runs when the component is made.
    virtual void OnCreate() {}
    virtual void SetParams(const std::vector<int>& parameters) {}
    /// Traces a valid entity from its present hit mass centre; an invalid one changes nothing.
    virtual void SetTracing(const Ref<PmrEntityPtr>& target);
    virtual void SetPositions(Vector3 StartPoint, Vector3 EndPoint) {}
    virtual void AcceptGroup(int index, int count) {}
    /// Runs when the component is destroyed, and when it is disabled.
    virtual void OnDestroyHook();
    virtual void OnDisableHook();
    /// Faces the direction of the last step, when the path turns the object.
    virtual void UpdateRotation();
    /// Takes path `index` of the config, or a random one when the index lies past its paths; the config has at least
    /// one path.
    virtual void Accept(const Ref<EffectBallisticsConfig>& config, int index);

    void Run() override {}
    void DisableGameComponent() override;
    /// Asks the owner effect to sleep.
    void RequestSleep();

    bool SupportRotation() const { return IsRotated; }

    Ref<EffectBallisticsConfig> m_Config;   ///< For the game code.
    Ref<EffectBallisticsPath> m_PathConfig; ///< For the game code.
    float m_Speed = 1.0f;                   ///< For the game code.
    bool IsRotated = false;
    Vector3 m_Dir;        ///< The last movement step.
    Vector3 LastPosition; ///< Where the last rotation update stood.
    Vector3 Toward;       ///< For the game code.
    Vector3 m_TracePosition;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDrawGizmos() override;
    void OnDrawGizmosSelected() override;
    virtual void DrawGizmos(bool selected);
};

} // namespace Palomir::EffectSystem
