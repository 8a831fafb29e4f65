#pragma once

#include "DataStructure/Runtime/Tables/PmrDataSource.h"

namespace Palomir
{

/// The scope of a batch of changes, which readers see once it has ended:
///
///     const PmrDataModifier batch(table);
///     table->Add(first)->Remove(secondKey);
class [[nodiscard]] PmrDataModifier
{
public:
    explicit PmrDataModifier(Ref<IPmrDataSourceContainer> container);
    PmrDataModifier(const PmrDataModifier&) = delete;
    PmrDataModifier& operator=(const PmrDataModifier&) = delete;
    /// Disposes it, unless that was done by hand.
    ~PmrDataModifier();

    /// Ends one modification with each call.
    void Dispose();

private:
    Ref<IPmrDataSourceContainer> m_DataContainer;
    bool m_WasDisposed = false;
};

} // namespace Palomir
