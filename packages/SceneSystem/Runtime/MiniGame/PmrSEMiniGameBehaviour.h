#pragma once

#include "Core/Runtime/Scripts/PmrBehaviourInternal.h"
#include "Core/Runtime/Scripts/PmrScriptCreateOption.h"

#include <optional>
#include <string>

namespace Palomir
{

/// Hosts the hot-update script of a mini-game placed in a scene. It makes and binds the script when it wakes, and
/// again whenever the game code asks.
class PmrSEMiniGameBehaviour : public PmrBehaviourInternal
{
    PMR_DESCRIBED;

public:
    /// Hands itself to the script option, when one is set.
    void OnScriptAwake();

    std::string logicId;  ///< Read by the script.
    std::string logicTag; ///< Read by the script.

protected:
    void Awake() override;

private:
    std::optional<PmrScriptCreateOption> m_ScriptTypeCreateOption;
};

} // namespace Palomir
