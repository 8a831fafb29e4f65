/*
 * Holds one animator's parameter values as doubles, in lists that share an index with the
 * declarations. The animator reaches a value through its hash and type, while transitions test
 * conditions by name and use up the triggers that let them pass.
 */
#include "Engine/Animation/AnimatorParameters.h"

#include "Base/Collections/Lists.h"

#include <algorithm>

namespace Engine::Detail
{

namespace
{

double DefaultOf(const AnimatorParameter& parameter)
{
    switch (parameter.type)
    {
    case AnimatorParameterType::Float:
        return parameter.defaultFloat;
    case AnimatorParameterType::Int:
        return parameter.defaultInt;
    case AnimatorParameterType::Bool:
        return parameter.defaultBool ? 1.0 : 0.0;
    // Triggers have no default field and start unset.
    default:
        return 0.0;
    }
}

} // namespace

AnimatorParameters::AnimatorParameters(std::vector<AnimatorParameter> declared) : m_Declared(std::move(declared))
{
    for (const AnimatorParameter& parameter : m_Declared)
    {
        m_Hashes.push_back(parameter.nameHash());
        m_Values.push_back(DefaultOf(parameter));
    }
}

void AnimatorParameters::ResetToDefaults()
{
    // Overwrites the values in place, so the lists keep their size and pointers from `Find` stay
    // valid.
    std::ranges::transform(m_Declared, m_Values.begin(), DefaultOf);
}

double* AnimatorParameters::Find(int nameHash, AnimatorParameterType type)
{
    const int index = IndexOf(m_Hashes, nameHash);
    // The type must match too: asking for an Int where a Float is declared gives null and not a
    // converted value.
    return index >= 0 && m_Declared[index].type == type ? &m_Values[index] : nullptr;
}

bool AnimatorParameters::TryPass(std::span<const AnimatorCondition> conditions)
{
    // All conditions are tested before a trigger is cleared. With a set trigger and a condition
    // speed > 1 at speed 0.5, the test fails and the trigger stays set for a later step. An empty
    // list passes, which leaves the exit time as the only test.
    if (!std::ranges::all_of(conditions, [&](const AnimatorCondition& condition) { return Holds(condition); }))
    {
        return false;
    }
    for (const AnimatorCondition& condition : conditions)
    {
        // Cannot be -1 here, because a condition on an unknown name has already failed.
        const int index = IndexOfName(condition.parameter);
        if (m_Declared[index].type == AnimatorParameterType::Trigger)
        {
            m_Values[index] = 0.0;
        }
    }
    return true;
}

int AnimatorParameters::IndexOfName(std::string_view name) const
{
    const auto found = std::ranges::find(m_Declared, name, &AnimatorParameter::name);
    return found != m_Declared.end() ? static_cast<int>(found - m_Declared.begin()) : -1;
}

bool AnimatorParameters::Holds(const AnimatorCondition& condition) const
{
    const int index = IndexOfName(condition.parameter);
    if (index < 0)
    {
        return false;
    }
    const double value = m_Values[index];
    switch (condition.mode)
    {
    case AnimatorConditionMode::If:
        // The two flag modes ignore the threshold, and also work on numbers, where anything but 0
        // counts as set.
        return value != 0.0;
    case AnimatorConditionMode::IfNot:
        return value == 0.0;
    case AnimatorConditionMode::Greater:
        return value > condition.threshold;
    case AnimatorConditionMode::Less:
        return value < condition.threshold;
    case AnimatorConditionMode::Equals:
        return value == condition.threshold;
    case AnimatorConditionMode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

} // namespace Engine::Detail
