/*
 * Forwards the waking of a mini-game behaviour to its script option, passing the behaviour itself
 * along.
 */
#include "SceneSystem/Runtime/MiniGame/PmrSEMiniGameBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrSEMiniGameBehaviour, PmrBehaviourInternal)
{
    PMR_FIELD(logicId);
    PMR_FIELD(logicTag);
    PMR_FIELD(m_ScriptTypeCreateOption);
}

void PmrSEMiniGameBehaviour::Awake()
{
    OnScriptAwake();
}

void PmrSEMiniGameBehaviour::OnScriptAwake()
{
    // The option may be unset; waking then does nothing more.
    if (m_ScriptTypeCreateOption)
    {
        m_ScriptTypeCreateOption->OnScriptAwake(Ref<PmrBehaviourInternal>(this));
    }
}

} // namespace Palomir
