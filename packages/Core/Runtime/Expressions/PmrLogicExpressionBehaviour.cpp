/*
 * Runs authored conditions and raises the event of the first that holds. The base component finds
 * its evaluator by name and caches it; the active one triggers evaluation from its life-cycle
 * callbacks, and the update one from two independent timers. These automatic triggers use only the
 * cached evaluator, so they do nothing until a lookup has succeeded.
 */
#include "Core/Runtime/Expressions/PmrLogicExpressionBehaviour.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Transform.h"

namespace Palomir
{

PMR_REFLECT(PmrLogicExpressionEventData)
{
    PMR_FIELD(expressionGroup);
    PMR_FIELD(logicExpr);
    PMR_FIELD(desc);
    PMR_FIELD(onSuccess);
}

// The cached evaluator is not listed, as it is found again at run time from m_EvaluatorName.
PMR_REFLECT(PmrLogicExpressionBehaviour, Behaviour)
{
    PMR_FIELD(m_EvaluatorName);
    PMR_FIELD(expressionGroup);
    PMR_FIELD(m_LogicExpressions);
}

PMR_REFLECT(PmrLogicExpressionActiveBehaviour, PmrLogicExpressionBehaviour)
{
    PMR_FIELD(m_EvaluateOnAwake);
    PMR_FIELD(m_EvaluateOnStart);
    PMR_FIELD(m_EvaluateOnEnable);
    PMR_FIELD(m_EvaluateOnDisable);
    PMR_FIELD(m_EvaluateOnDestroy);
}

PMR_REFLECT(PmrLogicExpressionUpdateBehaviour, PmrLogicExpressionActiveBehaviour)
{
    PMR_FIELD(m_EvaluateOnUpdate);
    PMR_FIELD(m_UpdateInterval);
    PMR_FIELD(m_EvaluateOnLateUpdate);
    PMR_FIELD(m_LateUpdateInterval);
}

Ref<LogicExpressionEvaluator> PmrLogicExpressionBehaviour::GetLogicExpressionEvaluator()
{
    // Only a successful lookup is kept. While the name is unknown, each call searches again, so an
    // evaluator registered later is still found.
    if (!m_CachedLogicExpressionEvaluator)
    {
        m_CachedLogicExpressionEvaluator = PmrExpressionServiceLocator::FindGlobal(m_EvaluatorName);
    }
    return m_CachedLogicExpressionEvaluator;
}

bool PmrLogicExpressionBehaviour::Evaluate(const Ref<LogicExpressionEvaluator>& evaluator)
{
    return FireFirst(evaluator, std::nullopt);
}

bool PmrLogicExpressionBehaviour::Evaluate(const Ref<LogicExpressionEvaluator>& evaluator, std::string_view group)
{
    return FireFirst(evaluator, group);
}

int PmrLogicExpressionBehaviour::Evaluate()
{
    const Ref<LogicExpressionEvaluator> evaluator = GetLogicExpressionEvaluator();
    return evaluator ? static_cast<int>(Evaluate(evaluator)) : -1;
}

void PmrLogicExpressionBehaviour::EvaluateIf(bool isWanted)
{
    if (isWanted && m_CachedLogicExpressionEvaluator)
    {
        Evaluate(m_CachedLogicExpressionEvaluator);
    }
}

// Without a group every entry is considered; with one, only entries whose group is equal. If the
// first entry fails and the second and third hold, only the second fires and the third is not even
// evaluated.
bool PmrLogicExpressionBehaviour::FireFirst(const Ref<LogicExpressionEvaluator>& evaluator,
                                            std::optional<std::string_view> group)
{
    // Counts afresh on each pass, because evaluating an expression may change the list's length.
    for (int index = 0; index < CountOf(m_LogicExpressions); ++index)
    {
        const PmrLogicExpressionEventData& entry = At(m_LogicExpressions, index);
        if (group && entry.expressionGroup != *group)
        {
            continue;
        }
        if (entry.logicExpr.empty() || evaluator->Evaluate(entry.logicExpr, transform()) != 0)
        {
            // Found again, since a function of the expression may have changed the list.
            At(m_LogicExpressions, index).onSuccess();
            return true;
        }
    }
    return false;
}

void PmrLogicExpressionActiveBehaviour::Awake()
{
    // Looks up the evaluator even when the flag is off, since Start, OnDisable, OnDestroy and the
    // timers rely on the cache.
    GetLogicExpressionEvaluator();
    EvaluateIf(m_EvaluateOnAwake);
}

void PmrLogicExpressionActiveBehaviour::Start()
{
    EvaluateIf(m_EvaluateOnStart);
}

void PmrLogicExpressionActiveBehaviour::OnEnable()
{
    // Tries again here, so an evaluator registered after Awake is picked up at the next enabling.
    GetLogicExpressionEvaluator();
    EvaluateIf(m_EvaluateOnEnable);
}

void PmrLogicExpressionActiveBehaviour::OnDisable()
{
    EvaluateIf(m_EvaluateOnDisable);
}

void PmrLogicExpressionActiveBehaviour::OnDestroy()
{
    EvaluateIf(m_EvaluateOnDestroy);
}

void PmrLogicExpressionUpdateBehaviour::Update()
{
    Tick(m_UpdateTimePass, m_UpdateInterval, m_EvaluateOnUpdate);
}

void PmrLogicExpressionUpdateBehaviour::LateUpdate()
{
    Tick(m_LateUpdateTimePass, m_LateUpdateInterval, m_EvaluateOnLateUpdate);
}

// The time beyond the interval is dropped: with an interval of 1 and frames of 0.4 seconds, it
// fires at 1.2 and next at 2.4. The timer also runs while evaluation is not wanted.
void PmrLogicExpressionUpdateBehaviour::Tick(float& timePass, float interval, bool isWanted)
{
    timePass += Time::deltaTime();
    if (timePass >= interval)
    {
        // Reset before evaluating, so that after an error in an expression the next attempt waits
        // a full interval.
        timePass = 0.0f;
        EvaluateIf(isWanted);
    }
}

} // namespace Palomir
