#pragma once

#include "Core/Runtime/Scripts/IPmrBehaviourScript.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

class PmrUpdateScriptBehaviour;

/// The base of every component that hosts a script of the game code: it holds the script and relays the engine's calls
/// to it. Enabling and disabling it also switches the update component, which all hosts on the object share.
class PmrBehaviourInternal : public Behaviour
{
public:
    /// A former target gets no call.
    virtual void BindTargetScript(const Ref<IPmrBehaviourScript>& script);
    virtual void UnbindTargetScript();

    /// Gives the script per-frame calls, adding an update component to the object when it has none.
    void AddUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& updateScript);
    void RemoveUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& updateScript);

    bool isBehaviourBound = false; ///< Free for subclasses and the game code.
    bool isUpdateBound = false;    ///< Likewise.
    Ref<IPmrBehaviourScript> targetScript;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Makes the call if a script is bound, and holds the script over it.
    void Relay(void (IPmrBehaviourScript::*call)()) const;

    /// The update component of this host's scripts, once it has added one.
    const Ref<PmrUpdateScriptBehaviour>& updateBehaviour() const { return m_UpdateBehaviour; }

private:
    void SetUpdatesEnabled(bool enabled) const;

    Ref<PmrUpdateScriptBehaviour> m_UpdateBehaviour;
};

} // namespace Palomir
