#pragma once

#include "Base/IO/Stream.h"
#include "Base/Objects/Object.h"

#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>

struct archive;

namespace Palomir
{

/// What reading and writing a zip archive share: the library's handle, and the stream that its callbacks use.
class ZipArchive
{
public:
    static constexpr size_t WORKING_BUFFER_SIZE = 4096;

    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

protected:
    ZipArchive(Stream& stream, archive* handle);
    ~ZipArchive() = default;

    /// Passes a result of the library on. For a failure it raises the stream's own error, or else `FormatError`.
    std::int64_t Check(std::int64_t result) const;

    /// Runs a callback's work on the stream. An error must not pass through the library, so it is kept for `Check`.
    template <class Work>
    static std::int64_t OnStream(void* self, Work work);

    archive* handle() const { return m_Handle.get(); }

private:
    Stream& m_Stream;
    std::exception_ptr m_StreamError;
    std::unique_ptr<archive, int (*)(archive*)> m_Handle;
};

/// Reads a zip archive entry by entry from a stream that outlives it. A damaged archive raises `FormatError`, and so
/// does one that yields more than data of its length could under the methods of its entries, or more than
/// `maxExtractedBytes` in all: the work on any input is bounded by its size.
class ZipReader final : private ZipArchive
{
public:
    /// The most that all the entries of one archive may yield together, whatever their methods. By default there is no
    /// such bound beyond the methods' own, so that every archive `ZipWriter` can write (its zip64 entries have no
    /// length limit) reads back; a caller that must cap the disk an archive can fill sets it lower.
    static inline std::int64_t maxExtractedBytes = std::numeric_limits<std::int64_t>::max();

    struct Entry
    {
        std::string name; ///< As the archive gives it: not yet fit to be used as a path.
        bool isDirectory = false;
    };

    enum class Access
    {
        Sequential,
        Seekable, ///< The archive is the whole stream, so its directory at the end is used.
    };

    ZipReader(Stream& source, Access access);

    /// Moves to the next entry; none after the last.
    std::optional<Entry> NextEntry();

    /// Copies the current entry's bytes, and verifies their checksum at the end.
    void CopyEntryTo(Stream& target);

private:
    size_t ReadBlock(Stream& source);
    void CountExtracted(std::int64_t count);

    Bytes m_Block = Bytes(WORKING_BUFFER_SIZE);
    Access m_Access;
    std::int64_t m_ArchiveLength = 0;   ///< For sequential access, as far as it has been read.
    std::int64_t m_ExtractedLength = 0; ///< Of all entries so far.
    std::int64_t m_MaxExpansion = 1;    ///< The largest of the entries' methods so far.
};

/// Writes a zip archive to a stream that outlives it. Without `Finish` the archive stays incomplete.
class ZipWriter final : private ZipArchive
{
public:
    explicit ZipWriter(Stream& target);
    ~ZipWriter();

    /// Adds the rest of `source`. When its size is not given, the entry takes the 64-bit form.
    void AddEntry(const std::string& name, Stream& source, std::optional<std::int64_t> size = std::nullopt);
    void Finish();

private:
    bool m_IsAbandoned = false;
};

} // namespace Palomir
