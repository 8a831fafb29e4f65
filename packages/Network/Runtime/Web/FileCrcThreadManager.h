#pragma once

#include "Core/Runtime/Disposal/RefObject.h"
#include "Core/Runtime/Pools/ObjectRecyclablePool.h"
#include "Core/Runtime/Singletons/Singleton.h"
#include "Engine/Routines/Wait.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Palomir
{

/// Checks files against their CRC-32 on worker threads. Callers who ask for the same file and the same value share one
/// check. Call it from the main thread only.
class FileCrcThreadManager final : public Singleton<FileCrcThreadManager>
{
public:
    class FileCrcRequest;

    /// A request for the caller to await, read, and give back with `RecycleFileCrcRequest`.
    Ref<FileCrcRequest> GetFileCrcRequest(const std::string& filename, std::int64_t crc);

    /// The request returns to its pool when its last holder has done this, finished or not.
    void RecycleFileCrcRequest(const Ref<FileCrcRequest>& request);

private:
    std::map<std::pair<std::string, std::int64_t>, Ref<FileCrcRequest>> m_RunningFileCrcRequest;
};

/// The pooled check of one file.
class FileCrcThreadManager::FileCrcRequest final : public RefObject, public IRecyclable, public IAwaitable
{
public:
    FileCrcRequest();

    const std::string& filename() const;
    /// The expected value.
    std::int64_t crc() const;

    bool isDone() const override;
    /// Empty when the file matched, and while the check is not done.
    std::string error() const;

    void OnRecycle() override;

protected:
    void DeleteSelf() override;

private:
    friend class FileCrcThreadManager;
    struct Check;

    void Start(const std::string& filename, std::int64_t crc);

    /// All that the worker touches, which it may hold for longer than this request does.
    std::shared_ptr<Check> m_Check;
};

} // namespace Palomir
