#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Objects/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Palomir::ActorSystem
{

/// A load that waits for its batch. What the numbers mean is up to the game's module.
struct LoadRequest
{
    std::uint16_t type = 0;
    int id = 0; ///< The load id: the slot that the load fills.
    int arg0 = 0;
    int arg1 = 0;

    bool operator==(const LoadRequest&) const = default;
};

/// The waiting loads of one `LoadModule`: at most one for each load id, in the order the ids first arrived.
class LoadRequestQueue
{
public:
    const std::vector<LoadRequest>& requests() const { return m_Requests; }

    /// Takes the place of a request of the same id, or else goes last.
    void Add(const LoadRequest& request);
    void Remove(int loadID);
    void Clear();

    /// Executes the requests that are waiting now, and then drops them. One that is added or replaced meanwhile waits
    /// for the next batch, and one that is removed does not run. After an error none is dropped.
    void ExecuteBatch(FunctionRef<void(LoadRequest&)> execute);

private:
    void WithdrawFromBatch(int loadID);

    std::vector<LoadRequest> m_Requests;
    std::vector<std::optional<LoadRequest>> m_Batch; ///< The running batch; a withdrawn request leaves a gap.
};

} // namespace Palomir::ActorSystem
