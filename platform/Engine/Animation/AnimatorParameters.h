#pragma once

#include "Engine/Animation/AnimatorController.h"

#include <span>
#include <vector>

namespace Engine::Detail
{

/// One animator's values of its controller's parameters.
class AnimatorParameters
{
public:
    AnimatorParameters() = default;
    explicit AnimatorParameters(std::vector<AnimatorParameter> declared);

    const std::vector<AnimatorParameter>& declared() const { return m_Declared; }
    void ResetToDefaults();

    /// Null when no parameter has that hash and type. A double holds each of the types exactly.
    double* Find(int nameHash, AnimatorParameterType type);

    /// Answers whether all the conditions hold, and if so clears the triggers among them.
    bool TryPass(std::span<const AnimatorCondition> conditions);

private:
    int IndexOfName(std::string_view name) const;
    bool Holds(const AnimatorCondition& condition) const;

    // Three lists in step.
    std::vector<AnimatorParameter> m_Declared;
    std::vector<int> m_Hashes;
    std::vector<double> m_Values;
};

} // namespace Engine::Detail
