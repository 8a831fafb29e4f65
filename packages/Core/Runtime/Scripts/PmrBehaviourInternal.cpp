/*
 * Relays the engine's lifecycle calls to the bound script, and hands per-frame scripts to an
 * update component that is found or added on first need. The relay does nothing while no script is
 * bound. Enabling and disabling also switch the update component, after the script has had its
 * call.
 */
#include "Core/Runtime/Scripts/PmrBehaviourInternal.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Scripts/PmrUpdateScriptBehaviour.h"

namespace Palomir
{

PMR_REFLECT(PmrBehaviourInternal, Behaviour)
{
}

void PmrBehaviourInternal::BindTargetScript(const Ref<IPmrBehaviourScript>& script)
{
    targetScript = script;
}

void PmrBehaviourInternal::UnbindTargetScript()
{
    targetScript = nullptr;
}

void PmrBehaviourInternal::AddUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& updateScript)
{
    if (!m_UpdateBehaviour)
    {
        m_UpdateBehaviour = GetOrAddComponent<PmrUpdateScriptBehaviour>();
    }
    m_UpdateBehaviour->AddUpdateScript(updateScript);
}

void PmrBehaviourInternal::RemoveUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& updateScript)
{
    if (m_UpdateBehaviour)
    {
        m_UpdateBehaviour->RemoveUpdateScript(updateScript);
    }
}

void PmrBehaviourInternal::Start()
{
    Relay(&IPmrBehaviourScript::OnBehaviourStart);
}

void PmrBehaviourInternal::OnEnable()
{
    Relay(&IPmrBehaviourScript::OnBehaviourEnable);
    // Comes after the relay, so that an update component which the script first adds in its enable
    // call is switched too.
    SetUpdatesEnabled(true);
}

void PmrBehaviourInternal::OnDisable()
{
    Relay(&IPmrBehaviourScript::OnBehaviourDisable);
    SetUpdatesEnabled(false);
}

void PmrBehaviourInternal::OnDestroy()
{
    Relay(&IPmrBehaviourScript::OnBehaviourDestroy);
    // Cleared after the relay, which needs it to reach the script.
    targetScript = nullptr;
}

void PmrBehaviourInternal::Relay(void (IPmrBehaviourScript::*call)()) const
{
    // The script may unbind or replace itself during the call; that changes `targetScript` but not
    // this copy.
    if (const Ref<IPmrBehaviourScript> script = targetScript)
    {
        (*script.*call)();
    }
}

void PmrBehaviourInternal::SetUpdatesEnabled(bool enabled) const
{
    if (m_UpdateBehaviour)
    {
        m_UpdateBehaviour->setEnabled(enabled);
    }
}

} // namespace Palomir
