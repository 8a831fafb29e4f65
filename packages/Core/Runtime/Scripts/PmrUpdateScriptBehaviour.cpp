/*
 * Sorts scripts into an update list and a late-update list by the flags they report when added,
 * and runs the matching list on each engine call. Both passes share one loop, which takes the
 * method to call as an argument and gives every script the same time values.
 */
#include "Core/Runtime/Scripts/PmrUpdateScriptBehaviour.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT(PmrUpdateScriptBehaviour, Behaviour)
{
}

void PmrUpdateScriptBehaviour::AddUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& script)
{
    if (script->enableUpdate())
    {
        m_UpdatingWidgetScripts.push_back(script);
    }
    if (script->enableLateUpdate())
    {
        m_LateUpdatingWidgetScripts.push_back(script);
    }
}

void PmrUpdateScriptBehaviour::RemoveUpdateScript(const Ref<IPmrUpdatingBehaviourScript>& script)
{
    // Tries both lists without asking for the flags, which may read differently now than when the
    // script was added.
    RemoveFirst(m_UpdatingWidgetScripts, script);
    RemoveFirst(m_LateUpdatingWidgetScripts, script);
}

void PmrUpdateScriptBehaviour::Update()
{
    RunPass(m_UpdatingWidgetScripts, &IPmrUpdatingBehaviourScript::OnUpdate);
}

void PmrUpdateScriptBehaviour::LateUpdate()
{
    RunPass(m_LateUpdatingWidgetScripts, &IPmrUpdatingBehaviourScript::OnLateUpdate);
}

void PmrUpdateScriptBehaviour::OnDestroy()
{
    m_UpdatingWidgetScripts.clear();
    m_LateUpdatingWidgetScripts.clear();
}

void PmrUpdateScriptBehaviour::RunPass(const Scripts& scripts, void (IPmrUpdatingBehaviourScript::*call)(float, float))
{
    const float time = Time::time();
    const float deltaTime = Time::deltaTime();
    // Scripts may change the list from inside their call, so the loop uses an index and reads the
    // size anew, where iterators could be invalidated. If A in A, B, C removes itself at index 0,
    // B moves to 0 and index 1 reaches C.
    for (size_t index = 0; index < scripts.size(); ++index)
    {
        // The copy keeps the script alive through its call even if its list entry goes.
        if (const Ref<IPmrUpdatingBehaviourScript> script = scripts[index])
        {
            (*script.*call)(time, deltaTime);
        }
    }
}

} // namespace Palomir
