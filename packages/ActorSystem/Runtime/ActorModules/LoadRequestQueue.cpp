/*
 * Keeps the waiting requests and the running batch in separate lists, so that a load may add or
 * remove requests while the batch runs. Add and Remove first blank the id in the batch and then
 * edit the waiting list.
 */
#include "ActorSystem/Runtime/ActorModules/LoadRequestQueue.h"

#include "Base/Collections/Lists.h"

#include <algorithm>

namespace Palomir::ActorSystem
{

void LoadRequestQueue::Add(const LoadRequest& request)
{
    WithdrawFromBatch(request.id);
    const auto waiting = std::ranges::find(m_Requests, request.id, &LoadRequest::id);
    if (waiting != m_Requests.end())
    {
        *waiting = request;
    }
    else
    {
        m_Requests.push_back(request);
    }
}

void LoadRequestQueue::Remove(int loadID)
{
    WithdrawFromBatch(loadID);
    std::erase_if(m_Requests, [loadID](const LoadRequest& request) { return request.id == loadID; });
}

void LoadRequestQueue::Clear()
{
    m_Requests.clear();
    m_Batch.clear();
}

void LoadRequestQueue::ExecuteBatch(FunctionRef<void(LoadRequest&)> execute)
{
    // Assigning also discards what a batch that ended in an exception left behind.
    m_Batch.assign(m_Requests.begin(), m_Requests.end());
    // By index and on a copy, since a load may change the queue.
    for (std::size_t index = 0; index < m_Batch.size(); ++index)
    {
        if (std::optional<LoadRequest> request = m_Batch[index])
        {
            execute(*request);
        }
    }
    // Only requests still present in the batch are dropped. If id 5 is added again while the batch
    // runs, its slot is already a gap, so even an identical request stays.
    std::erase_if(m_Requests, [this](const LoadRequest& request) { return Contains(m_Batch, request); });
    m_Batch.clear();
}

void LoadRequestQueue::WithdrawFromBatch(int loadID)
{
    for (std::optional<LoadRequest>& request : m_Batch)
    {
        if (request && request->id == loadID)
        {
            request.reset();
        }
    }
}

} // namespace Palomir::ActorSystem
