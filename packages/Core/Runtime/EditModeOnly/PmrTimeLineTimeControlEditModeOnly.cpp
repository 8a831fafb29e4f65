/*
 * Registers the component, its time control interface and its one flag for reflection.
 */
#include "Core/Runtime/EditModeOnly/PmrTimeLineTimeControlEditModeOnly.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeLineTimeControlEditModeOnly, Behaviour, ITimeControl)
{
    PMR_FIELD(m_EditorModeOnly);
}

} // namespace Palomir
