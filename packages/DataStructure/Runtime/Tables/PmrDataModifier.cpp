/*
 * Opens a modification on construction and ends it on disposal or destruction.
 */
#include "DataStructure/Runtime/Tables/PmrDataModifier.h"

#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PmrDataModifier::PmrDataModifier(Ref<IPmrDataSourceContainer> container) : m_DataContainer(std::move(container))
{
    m_DataContainer->BeginModify();
}

PmrDataModifier::~PmrDataModifier()
{
    if (!m_WasDisposed)
    {
        Guard([&] { Dispose(); });
    }
}

void PmrDataModifier::Dispose()
{
    // Set first, so that the destructor does not repeat an `EndModify` that threw.
    m_WasDisposed = true;
    m_DataContainer->EndModify();
}

} // namespace Palomir
