#pragma once

#include "Core/Runtime/Scripts/IPmrBehaviourScript.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// Gives per-frame calls to the scripts of all hosts on its object.
///
/// A script added during a pass is reached in that pass. One that removes itself makes the next miss that pass, and an
/// error ends the pass.
class PmrUpdateScriptBehaviour : public Behaviour
{
public:
    /// A script that is added twice is called twice, until it is removed twice.
    void AddUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& script);
    void RemoveUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& script);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    using Scripts = std::vector<Ref<IPmrUpdatingBehaviourScript>>;

    static void RunPass(const Scripts& scripts, void (IPmrUpdatingBehaviourScript::*call)(float, float));

    Scripts m_UpdatingWidgetScripts;
    Scripts m_LateUpdatingWidgetScripts;
};

} // namespace Palomir
