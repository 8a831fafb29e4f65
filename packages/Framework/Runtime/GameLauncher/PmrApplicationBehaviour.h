#pragma once

#include "Core/Runtime/Application/PmrApplicationBehaviourAbstract.h"
#include "Framework/Runtime/GameLauncher/PmrProcedureGraphContext.h"

namespace Palomir
{

/// Tells game code which launcher it has been loaded into.
class PmrApiLevel
{
public:
    static const int s_ApiLevel;
};

/// The application component as the launcher's steps see it: the shell, and the context that they share.
class PmrApplicationBehaviour : public PmrApplicationBehaviourAbstract
{
    PMR_DESCRIBED;

public:
    const Ref<PmrProcedureGraphContext>& context() const { return m_ApplicationContext; }

private:
    Ref<PmrProcedureGraphContext> m_ApplicationContext;
};

} // namespace Palomir
