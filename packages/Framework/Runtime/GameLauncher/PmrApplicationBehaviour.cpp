#include "Framework/Runtime/GameLauncher/PmrApplicationBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrApplicationBehaviour, PmrApplicationBehaviourAbstract)
{
    PMR_FIELD(m_ApplicationContext);
}

// Not in the header: a code package must read the installed launcher's level, not the one it was compiled against.
const int PmrApiLevel::s_ApiLevel = 1;

} // namespace Palomir
