/*
 * Turns an authored create option into a bound script when a component wakes. Both components
 * forward to the option and differ in the host they pass: the component itself, or the one found
 * on its object. Without an option, waking does nothing.
 */
#include "Core/Runtime/Scripts/PmrBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrBehaviour, PmrBehaviourInternal)
{
    PMR_FIELD(m_ScriptTypeCreateOption);
}

PMR_REFLECT(PmrBehaviourScriptCreator, Behaviour)
{
    PMR_FIELD(m_ScriptTypeCreateOption);
}

void PmrBehaviour::OnScriptAwake()
{
    if (m_ScriptTypeCreateOption)
    {
        m_ScriptTypeCreateOption->OnScriptAwake(this);
    }
}

void PmrBehaviour::Awake()
{
    OnScriptAwake();
}

void PmrBehaviourScriptCreator::OnScriptAwake()
{
    if (m_ScriptTypeCreateOption)
    {
        m_ScriptTypeCreateOption->OnScriptAwake(GetComponent<PmrBehaviourInternal>());
    }
}

void PmrBehaviourScriptCreator::Awake()
{
    OnScriptAwake();
}

} // namespace Palomir
