/*
 * A context whose progress is never read carries only a null reference; later reads return the
 * same record.
 */
#include "Core/Runtime/Objects/PmrGameEventContext.h"

namespace Palomir
{

const Ref<PmrGameEventContextProgress>& PmrGameEventContext::progress()
{
    if (!m_PmrGameEventContextProgress)
    {
        m_PmrGameEventContextProgress = New<PmrGameEventContextProgress>();
    }
    return m_PmrGameEventContextProgress;
}

} // namespace Palomir
