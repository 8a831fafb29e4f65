/*
 * Shares file checks between callers and runs each one as a job. The manager's map finds a running
 * request by path and expected value, and a count of holders decides when it goes back to the
 * pool. The job and the request both own the Check, so either may let go of it first.
 */
#include "Network/Runtime/Web/FileCrcThreadManager.h"

#include "Base/IO/FileStream.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Checksums/Crc32.h"
#include "Engine/Jobs/JobSystem.h"

#include <array>
#include <atomic>

namespace Palomir
{

/// From the start of a check until its done flag is set, the worker alone writes here, and the main thread reads only
/// the file's name and the expected value.
struct FileCrcThreadManager::FileCrcRequest::Check
{
    static constexpr std::size_t k_BufferSize = 4096;

    void Run()
    {
        // An exception, for example for a missing file, becomes the error text, so the waiting
        // caller still sees the check end.
        try
        {
            ReadFile();
            const std::int64_t computed = crcChecker.Value();
            Done(computed == crc ? std::string() : Format("[w] {0} crc error {1} != {2}", filename, crc, computed));
        }
        catch (const std::exception& failure)
        {
            Done(std::string("[w]") + failure.what());
        }
    }

    void ReadFile()
    {
        FileStream file(filename);
        while (const std::size_t count = file.Read(buffer))
        {
            // The last read may fill only part of the buffer: 10000 bytes come as 4096, 4096 and
            // 1808 when reads are full.
            crcChecker.Update(ByteSpan(buffer).first(count));
        }
    }

    void Done(std::string err)
    {
        error = std::move(err);
        // Set after error, and paired with the acquire in isDone, so a thread that sees true also
        // sees the finished text.
        m_IsDone.store(true, std::memory_order_release);
    }

    void Reset()
    {
        filename.clear();
        error.clear();
        crcChecker.Reset();
        buffer.fill(0);
        m_IsDone.store(false, std::memory_order_relaxed);
    }

    std::string filename;
    std::int64_t crc = 0;
    std::string error;
    Crc32 crcChecker;
    std::array<std::uint8_t, k_BufferSize> buffer{};
    std::atomic<bool> m_IsDone = false;
};

Ref<FileCrcThreadManager::FileCrcRequest> FileCrcThreadManager::GetFileCrcRequest(const std::string& filename,
                                                                                  std::int64_t crc)
{
    // A new key gets an empty entry here, which is filled in place below.
    Ref<FileCrcRequest>& request = m_RunningFileCrcRequest[{filename, crc}];
    if (!request)
    {
        request = ObjectRecyclablePool<FileCrcRequest>::Get();
        request->Start(filename, crc);
    }
    // Counts this caller, so each call needs its own RecycleFileCrcRequest.
    request->Retain();
    return request;
}

void FileCrcThreadManager::RecycleFileCrcRequest(const Ref<FileCrcRequest>& request)
{
    // The entry must go before the release, which may reset the request and clear the filename
    // that forms the key.
    if (request->ReferencedCount() == 1)
    {
        m_RunningFileCrcRequest.erase({request->filename(), request->crc()});
    }
    request->Release();
}

FileCrcThreadManager::FileCrcRequest::FileCrcRequest() : m_Check(std::make_shared<Check>())
{
}

const std::string& FileCrcThreadManager::FileCrcRequest::filename() const
{
    return m_Check->filename;
}

std::int64_t FileCrcThreadManager::FileCrcRequest::crc() const
{
    return m_Check->crc;
}

bool FileCrcThreadManager::FileCrcRequest::isDone() const
{
    return m_Check->m_IsDone.load(std::memory_order_acquire);
}

std::string FileCrcThreadManager::FileCrcRequest::error() const
{
    return isDone() ? m_Check->error : std::string();
}

void FileCrcThreadManager::FileCrcRequest::OnRecycle()
{
    // Reset writes fields that a running worker still uses, so it is allowed only once the check
    // is done.
    if (isDone())
    {
        m_Check->Reset();
    }
    else
    {
        m_Check = std::make_shared<Check>(); // The worker finishes the abandoned one by itself.
    }
}

void FileCrcThreadManager::FileCrcRequest::DeleteSelf()
{
    ObjectRecyclablePool<FileCrcRequest>::Recycle(this);
}

void FileCrcThreadManager::FileCrcRequest::Start(const std::string& filename, std::int64_t crc)
{
    m_Check->filename = filename;
    m_Check->crc = crc;
    // The job holds its own share of the Check, whose name and value are set before it can start.
    JobSystem::Schedule([check = m_Check] { check->Run(); });
    JobSystem::ScheduleBatchedJobs();
}

} // namespace Palomir
