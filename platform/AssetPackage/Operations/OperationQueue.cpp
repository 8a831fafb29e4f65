/*
 * Keeps the started operations in one list and advances them at the start of each frame. `Add`
 * makes an operation ready to step, `Update` sorts and steps the list, and finished entries are
 * removed only at the end of `Update`, so indices stay valid while steps and listeners add more.
 */
#include "AssetPackage/Operations/OperationQueue.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"

namespace Engine
{

OperationQueue& OperationQueue::Instance()
{
    return Immortal<OperationQueue>();
}

OperationQueue::OperationQueue()
{
    FrameLoop::On(FrameStage::Begin) += [] { Instance().Update(); };
}

void OperationQueue::Add(Ref<PackageOperation> operation, const Object* owner)
{
    operation->m_Status = OperationStatus::Processing;
    m_Entries.push_back({std::move(operation), owner, m_NextSequence++});
}

void OperationQueue::AbortAll(const Object& owner, const std::string& reason)
{
    // By index, since listeners may start further operations.
    for (std::size_t index = 0, count = m_Entries.size(); index < count; ++index)
    {
        if (m_Entries[index].owner == &owner)
        {
            m_Entries[index].operation->Fail(reason);
        }
    }
}

void OperationQueue::Update()
{
    // Priorities are compared crosswise to sort them downwards: priority 5, sequence 9 against
    // priority 0, sequence 2 compares (0, 9) with (5, 2) and goes first.
    StableSort(m_Entries, [](const Entry& a, const Entry& b) {
        return std::pair(b.operation->priority(), a.sequence) < std::pair(a.operation->priority(), b.sequence);
    });

    const double deadline = Time::preciseRealtime() + std::max(timeSlice, 0) / 1000.0;
    const auto hasTime = [&] { return Time::preciseRealtime() <= deadline; };
    // Operations that are started on the way wait for the next frame.
    for (std::size_t index = 0, count = m_Entries.size(); index < count && (index == 0 || hasTime()); ++index)
    {
        // A copy, since a step that starts another operation may reallocate the entries.
        const Ref<PackageOperation> operation = m_Entries[index].operation;
        while (operation->Advance() && hasTime())
        {
        }
    }
    std::erase_if(m_Entries, [](const Entry& entry) { return entry.operation->isDone(); });
}

} // namespace Engine
