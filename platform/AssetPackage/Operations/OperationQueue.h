#pragma once

#include "AssetPackage/Operations/PackageOperation.h"

#include <vector>

namespace Engine
{

/// Runs every package's operations at the beginning of each frame, by priority, until the time slice is used up. The
/// slice is measured by `Time::preciseRealtime`, so without a real clock there is no limit and runs are repeatable.
class OperationQueue
{
public:
    static constexpr int k_DefaultTimeSlice = 30;

    static OperationQueue& Instance();

    /// Use `Instance`.
    OperationQueue();

    /// Starts the operation on behalf of `owner`, which only serves as a key for `AbortAll`, and returns it.
    template <class T>
    Ref<T> Start(Ref<T> operation, const Object* owner = nullptr)
    {
        Add(operation, owner);
        return operation;
    }

    /// Fails the owner's unfinished operations.
    void AbortAll(const Object& owner, const std::string& reason);

    /// Milliseconds per frame. However small, one step is made in every frame.
    int timeSlice = k_DefaultTimeSlice;

private:
    struct Entry
    {
        Ref<PackageOperation> operation;
        Weak<const Object> owner;
        std::uint64_t sequence = 0;
    };

    void Add(Ref<PackageOperation> operation, const Object* owner);
    void Update();

    std::vector<Entry> m_Entries;
    std::uint64_t m_NextSequence = 0;
};

} // namespace Engine
