/*
 * Carries out one request through a libcurl easy handle and works out how it ended. `Begin` makes
 * the handle and its options, libcurl then hands each piece of the body to `OnBody`, and `End`
 * turns the result code into an outcome and publishes it through `m_IsDone`. The main thread may
 * call `Abort` at any moment, so the writer is used and destroyed under `m_WriterMutex`. The
 * outcome has no lock for its reader: it may be taken only after `m_IsDone` is true.
 */
#include "Engine/Web/Transfer.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Text/Strings.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace Engine::Detail
{
namespace
{

constexpr std::string_view k_FileScheme = "file://";
constexpr long k_MaxRedirects = 16;
constexpr long k_ReceiveBufferSize = 128L * 1024;
// Keeps the milliseconds within a 32-bit `long`: 1.0e6 seconds give 1.0e9, below the maximum of
// about 2.1e9.
constexpr float k_LongestTimeout = 1.0e6f;
constexpr std::int64_t k_StatusOk = 200;
constexpr std::int64_t k_StatusNotFound = 404;

bool IsSuccessStatus(std::int64_t status)
{
    // Integer division leaves the hundreds: 204 gives 2 and passes, 304 gives 3 and fails, as does
    // 0 for no reply.
    return status / 100 == k_StatusOk / 100;
}

bool IsLocal(std::string_view url)
{
    // An address without a scheme counts as a path, so "example.com/x" is looked for on the disk.
    return StartsWithIgnoreCase(url, k_FileScheme) || !Contains(url, "://");
}

/// Callers put "file://" before a path without escaping it, so the literal reading comes first.
std::string ToFileUrl(std::string_view url)
{
    std::string path(url);
    if (StartsWithIgnoreCase(url, k_FileScheme))
    {
        url.remove_prefix(k_FileScheme.size());
        path = File::Exists(url) ? std::string(url) : PercentDecode(url);
    }
    if (!File::Exists(path))
    {
        return std::string(k_FileScheme) + "/dev/null/missing"; // libcurl would read a folder as an empty file.
    }
    // Encoding also hits the separators, which are then put back: "/a b" becomes "%2Fa%20b" and
    // then "/a%20b".
    return std::string(k_FileScheme) + Replace(PercentEncode(Path::GetFullPath(path)), "%2F", "/");
}

/// Escapes what cannot stand in a request line: spaces, control characters and everything beyond ASCII.
std::string ToHttpUrl(std::string_view url)
{
    std::string escaped;
    for (const char& character : url)
    {
        const std::string_view one(&character, 1);
        // Bytes beyond ASCII fail the first comparison where `char` is signed and the second where
        // it is not. "%" passes unchanged, so an escaped address is not escaped twice.
        escaped += character > ' ' && character <= '~' ? std::string(one) : PercentEncode(one);
    }
    return escaped;
}

long ToMilliseconds(float seconds)
{
    // Zero and negative values give 0, which libcurl takes as no limit. Rounding up keeps a tiny
    // limit from becoming that 0: 0.0004 seconds give 1 ms.
    return seconds > 0.0f ? std::lround(std::ceil(std::min(seconds, k_LongestTimeout) * 1000.0f)) : 0;
}

} // namespace

Transfer::Transfer(std::string url, std::optional<std::string> form, std::unique_ptr<DownloadWriter> writer)
    : m_Url(std::move(url)), m_Form(std::move(form)), m_Writer(std::move(writer)), m_IsLocal(IsLocal(m_Url))
{
    static_assert(k_ErrorTextSize >= CURL_ERROR_SIZE);
}

Transfer::~Transfer()
{
    curl_easy_cleanup(m_Handle);
}

void Transfer::Abort()
{
    // Set before the writer goes: a piece that arrives afterwards finds no writer and lands in the
    // buffer, but `OnBody` then sees the flag and returns 0, which stops libcurl.
    m_IsAborted = true;
    const std::scoped_lock lock(m_WriterMutex);
    m_Writer.reset();
}

void* Transfer::Begin()
{
    m_HasStarted = true;
    // The stall clock starts here, so time spent waiting in a lane does not count.
    m_LastActivity = Clock::now();
    m_Handle = curl_easy_init();
    SetOptions();
    return m_Handle;
}

void Transfer::SetOptions()
{
    curl_easy_setopt(m_Handle, CURLOPT_URL, (m_IsLocal ? ToFileUrl(m_Url) : ToHttpUrl(m_Url)).c_str());
    curl_easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, m_IsLocal ? "file" : "http,https");
    curl_easy_setopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_MAXREDIRS, k_MaxRedirects);
    curl_easy_setopt(m_Handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which would not do in a program with
    // several threads.
    curl_easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Handle, CURLOPT_TIMEOUT_MS, ToMilliseconds(m_Limits.timeout));
    if (m_Limits.minBytesPerSecond > 0 && m_Limits.minRateWindow > 0.0f)
    {
        curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(m_Limits.minBytesPerSecond));
        // libcurl takes whole seconds here. A window of 0.2 is rounded up to 1, since 0 would
        // switch the check off.
        curl_easy_setopt(m_Handle, CURLOPT_LOW_SPEED_TIME,
                         std::lround(std::ceil(std::min(m_Limits.minRateWindow, k_LongestTimeout))));
    }
    curl_easy_setopt(m_Handle, CURLOPT_BUFFERSIZE, k_ReceiveBufferSize);
    curl_easy_setopt(m_Handle, CURLOPT_ERRORBUFFER, m_ErrorText.data());
    curl_easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
    if (m_Form)
    {
        // Makes the request a POST. libcurl does not copy this text, so `m_Form` has to stay
        // unchanged while the handle is in use.
        curl_easy_setopt(m_Handle, CURLOPT_POSTFIELDS, m_Form->c_str());
    }
}

bool Transfer::isStalled() const
{
    return m_Limits.stallTimeout > 0.0f &&
           Clock::now() - m_LastActivity > std::chrono::duration<float>(m_Limits.stallTimeout);
}

// No exception may pass through libcurl's C code, so it is kept as the outcome. Returning fewer
// bytes than were given ends the transfer with `CURLE_WRITE_ERROR`.
std::size_t Transfer::OnBody(char* data, std::size_t size, std::size_t count, void* transfer)
{
    auto& self = *static_cast<Transfer*>(transfer);
    try
    {
        self.Receive(AsBytes({data, size * count}));
        return self.m_IsAborted ? 0 : size * count;
    }
    catch (const std::exception& error)
    {
        self.Fail(WebResult::DataProcessingError, error.what());
        return 0;
    }
}

void Transfer::Receive(ByteSpan bytes)
{
    const std::scoped_lock lock(m_WriterMutex);
    // The page of an error reply never reaches the writer; it is kept in memory under the same
    // limit as any buffered body.
    if (m_Writer && IsSuccessStatus(GetResponseCode()))
    {
        m_Writer->Write(bytes);
    }
    else if (std::ssize(m_Outcome.body) + std::ssize(bytes) <= m_Limits.maxBufferedBytes)
    {
        m_Outcome.body.insert(m_Outcome.body.end(), bytes.begin(), bytes.end());
    }
    else
    {
        throw IOError(Format("The reply is longer than {0} bytes", m_Limits.maxBufferedBytes));
    }

    // Taken after the write, so that a slow writer is not mistaken for a silent server.
    m_LastActivity = Clock::now();
    m_ReceivedBytes += std::ssize(bytes);
    curl_off_t total = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An unknown length is reported as -1, and the progress then stays as it is.
    if (total > 0)
    {
        m_Progress = std::min(1.0f, static_cast<float>(m_ReceivedBytes) / static_cast<float>(total));
    }
}

std::int64_t Transfer::GetResponseCode() const
{
    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    // Reading a file yields no status, so 200 stands in and the checks for success hold for both
    // kinds.
    return m_IsLocal ? k_StatusOk : status;
}

void Transfer::End(int code)
{
    {
        const std::scoped_lock lock(m_WriterMutex);
        try
        {
            Judge(code);
        }
        catch (const std::exception& error)
        {
            Fail(WebResult::DataProcessingError, error.what());
        }
        // The writer is gone and the outcome complete before `m_IsDone` is set, because the main
        // thread reads the outcome without the lock from then on.
        m_Writer.reset();
    }
    curl_easy_cleanup(std::exchange(m_Handle, nullptr));
    m_IsDone = true;
    m_IsDone.notify_all();
}

void Transfer::Judge(int code)
{
    m_Outcome.responseCode = code == CURLE_FILE_COULDNT_READ_FILE ? k_StatusNotFound : GetResponseCode();
    // A write error counts as answered: a 503 whose page exceeds the buffer ends as
    // `ProtocolError`, replacing the `DataProcessingError` set by `OnBody`.
    const bool isAnswered = code == CURLE_OK || code == CURLE_WRITE_ERROR || code == CURLE_FILE_COULDNT_READ_FILE;
    if (isAnswered && !IsSuccessStatus(m_Outcome.responseCode))
    {
        Fail(WebResult::ProtocolError, m_IsLocal ? "Cannot read the file" : Format("HTTP {0}", m_Outcome.responseCode));
    }
    else if (code == CURLE_OK)
    {
        if (m_Writer)
        {
            // May throw, in which case `End` records the failure; success is therefore set only
            // afterwards.
            m_Writer->Finish();
        }
        m_Outcome.result = WebResult::Success;
    }
    else if (code == CURLE_OPERATION_TIMEDOUT)
    {
        Fail(WebResult::ConnectionError, "Request timeout");
    }
    else if (m_Outcome.result == WebResult::InProgress)
    {
        const bool hasDetail = m_ErrorText.front() != '\0';
        Fail(WebResult::ConnectionError,
             hasDetail ? m_ErrorText.data() : curl_easy_strerror(static_cast<CURLcode>(code)));
    }
}

void Transfer::Fail(WebResult result, std::string error)
{
    m_Outcome.result = result;
    m_Outcome.error = std::move(error);
}

} // namespace Engine::Detail
