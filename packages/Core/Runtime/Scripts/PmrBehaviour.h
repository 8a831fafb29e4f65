#pragma once

#include "Core/Runtime/Scripts/PmrBehaviourInternal.h"
#include "Core/Runtime/Scripts/PmrScriptCreateOption.h"

#include <optional>

namespace Palomir
{

/// A host that makes its own script, from an authored option, when it wakes.
class PmrBehaviour : public PmrBehaviourInternal
{
    PMR_DESCRIBED;

public:
    /// Makes and binds the script (again).
    void OnScriptAwake();

protected:
    void Awake() override;

    std::optional<PmrScriptCreateOption> m_ScriptTypeCreateOption;
};

/// Makes a script, when it wakes, for the first host on its object, or for none when there is no host.
class PmrBehaviourScriptCreator : public Behaviour
{
    PMR_DESCRIBED;

public:
    void OnScriptAwake();

protected:
    void Awake() override;

private:
    std::optional<PmrScriptCreateOption> m_ScriptTypeCreateOption;
};

} // namespace Palomir
