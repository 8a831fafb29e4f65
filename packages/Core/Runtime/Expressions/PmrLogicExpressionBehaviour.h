#pragma once

#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// A condition and what happens when it holds.
struct PmrLogicExpressionEventData
{
    std::string expressionGroup;
    std::string logicExpr; ///< Empty always holds.
    std::string desc;      ///< A note for the author.
    EngineEvent<> onSuccess;
};

/// A list of conditions, of which the first that holds raises its event. They are evaluated on behalf of this
/// component's transform, and an error in one reaches the caller.
class PmrLogicExpressionBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    std::string expressionGroup; ///< For the game's own use.

    std::vector<PmrLogicExpressionEventData>& logicExpressions() { return m_LogicExpressions; }

    /// The global evaluator of the authored name. Once found it is kept, even when that name is given another.
    Ref<LogicExpressionEvaluator> GetLogicExpressionEvaluator();

    /// These answer whether an entry fired.
    bool Evaluate(const Ref<LogicExpressionEvaluator>& evaluator);
    bool Evaluate(const Ref<LogicExpressionEvaluator>& evaluator, std::string_view group);
    /// With the global evaluator: 1 when an entry fired, 0 when none did, -1 when there is no such evaluator.
    int Evaluate();

protected:
    /// Evaluates when asked to and an evaluator has been found before; it does not look for one.
    void EvaluateIf(bool isWanted);

private:
    bool FireFirst(const Ref<LogicExpressionEvaluator>& evaluator, std::optional<std::string_view> group);

    std::string m_EvaluatorName;
    std::vector<PmrLogicExpressionEventData> m_LogicExpressions;
    Ref<LogicExpressionEvaluator> m_CachedLogicExpressionEvaluator;
};

/// Also evaluates by itself, at the chosen moments of its life.
class PmrLogicExpressionActiveBehaviour : public PmrLogicExpressionBehaviour
{
    PMR_DESCRIBED;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool m_EvaluateOnAwake = false;
    bool m_EvaluateOnStart = false;
    bool m_EvaluateOnEnable = false;
    bool m_EvaluateOnDisable = false;
    bool m_EvaluateOnDestroy = false;
};

/// Also evaluates at intervals, in seconds of game time; 0 or less means every frame.
class PmrLogicExpressionUpdateBehaviour : public PmrLogicExpressionActiveBehaviour
{
    PMR_DESCRIBED;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Tick(float& timePass, float interval, bool isWanted);

    bool m_EvaluateOnUpdate = false;
    float m_UpdateInterval = 0.0f;
    float m_UpdateTimePass = 0.0f;
    bool m_EvaluateOnLateUpdate = false;
    float m_LateUpdateInterval = 0.0f;
    float m_LateUpdateTimePass = 0.0f;
};

} // namespace Palomir
