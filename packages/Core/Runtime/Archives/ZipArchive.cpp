#include "Core/Runtime/Archives/ZipArchive.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <ctime>
#include <string_view>
#include <utility>

namespace Palomir
{

namespace
{

/// Makes the thread's locale UTF-8 for as long as it lives: the library converts entry names by that.
class Utf8Names
{
public:
    Utf8Names() = default;
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;
    ~Utf8Names() { uselocale(m_Former); }

private:
    static locale_t Utf8Locale()
    {
        static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return locale;
    }

    locale_t m_Former = uselocale(Utf8Locale());
};

/// How far data of each method can expand, by the name that the library gives the entry's format, such as
/// "ZIP 2.0 (deflation)" or "ZIP 4.6 (bzip)". Deflate's best is 258 bytes from two bits. bzip2 turns a run into a few
/// bits after its own run-length step; LZMA's longest repeat costs a fraction of a bit. A method not listed is held to
/// deflate's bound.
std::int64_t MaxExpansionOf(std::string_view formatName)
{
    constexpr std::int64_t k_Deflate = 1032;
    constexpr std::pair<std::string_view, std::int64_t> k_Methods[] = {
        {"(uncompressed)", 1}, {"(bzip)", 50'000'000}, {"(bzip2)", 50'000'000}, {"(lzma)", 10'000}, {"(xz)", 10'000}};
    for (const auto& [method, expansion] : k_Methods)
    {
        if (formatName.ends_with(method))
        {
            return expansion;
        }
    }
    return k_Deflate;
}

std::int64_t Seek(Stream& stream, std::int64_t offset, int whence)
{
    const std::int64_t origin = whence == SEEK_END ? stream.length() : whence == SEEK_CUR ? stream.position() : 0;
    stream.setPosition(origin + offset);
    return stream.position();
}

} // namespace

ZipArchive::ZipArchive(Stream& stream, archive* handle) : m_Stream(stream), m_Handle(handle, &archive_free)
{
    if (!m_Handle)
    {
        throw std::bad_alloc();
    }
}

std::int64_t ZipArchive::Check(std::int64_t result) const
{
    if (m_StreamError)
    {
        std::rethrow_exception(m_StreamError);
    }
    if (result < 0)
    {
        throw FormatError(Format("Bad zip archive: {0}", archive_error_string(handle())));
    }
    return result;
}

template <class Work>
std::int64_t ZipArchive::OnStream(void* self, Work work)
{
    auto& zip = *static_cast<ZipArchive*>(self);
    try
    {
        return static_cast<std::int64_t>(work(zip, zip.m_Stream));
    }
    catch (...)
    {
        zip.m_StreamError = std::current_exception();
        return ARCHIVE_FATAL;
    }
}

ZipReader::ZipReader(Stream& source, Access access) : ZipArchive(source, archive_read_new()), m_Access(access)
{
    const auto read = [](archive*, void* self, const void** block) -> la_ssize_t {
        return OnStream(self, [block](ZipArchive& zip, Stream& stream) {
            auto& reader = static_cast<ZipReader&>(zip);
            *block = reader.m_Block.data();
            return reader.ReadBlock(stream);
        });
    };
    const auto seek = [](archive*, void* self, la_int64_t offset, int whence) -> la_int64_t {
        return OnStream(self, [=](ZipArchive&, Stream& stream) { return Seek(stream, offset, whence); });
    };

    if (access == Access::Seekable)
    {
        m_ArchiveLength = source.length();
        Check(archive_read_set_seek_callback(handle(), seek));
    }
    Check(archive_read_support_format_zip(handle()));
    Check(archive_read_open(handle(), static_cast<ZipArchive*>(this), nullptr, read, nullptr));
}

std::optional<ZipReader::Entry> ZipReader::NextEntry()
{
    const Utf8Names names;
    archive_entry* entry = nullptr;
    if (Check(archive_read_next_header(handle(), &entry)) == ARCHIVE_EOF)
    {
        return std::nullopt;
    }
    const char* format = archive_format_name(handle());
    m_MaxExpansion = std::max(m_MaxExpansion, MaxExpansionOf(format != nullptr ? format : ""));
    const char* name = archive_entry_pathname(entry);
    return Entry{name != nullptr ? name : "", archive_entry_filetype(entry) == AE_IFDIR};
}

void ZipReader::CopyEntryTo(Stream& target)
{
    std::array<std::uint8_t, WORKING_BUFFER_SIZE> block;
    while (const std::int64_t count = Check(archive_read_data(handle(), block.data(), block.size())))
    {
        CountExtracted(count);
        target.Write(ByteSpan(block).first(count));
    }
}

size_t ZipReader::ReadBlock(Stream& source)
{
    const size_t count = source.Read(m_Block);
    if (m_Access == Access::Sequential)
    {
        m_ArchiveLength += static_cast<std::int64_t>(count);
    }
    return count;
}

void ZipReader::CountExtracted(std::int64_t count)
{
    // Only overlapping entries, or a method on next to no content, get beyond the bound of the methods.
    m_ExtractedLength += count;
    std::int64_t methodBound = 0;
    if (!__builtin_mul_overflow(m_ArchiveLength, m_MaxExpansion, &methodBound) && m_ExtractedLength > methodBound)
    {
        throw FormatError(Format("Bad zip archive: it expands to more than {0} times its size.", m_MaxExpansion));
    }
    if (m_ExtractedLength > maxExtractedBytes)
    {
        throw FormatError(Format("Bad zip archive: it expands to more than {0} bytes.", maxExtractedBytes));
    }
}

ZipWriter::ZipWriter(Stream& target) : ZipArchive(target, archive_write_new())
{
    const auto write = [](archive*, void* self, const void* bytes, size_t count) -> la_ssize_t {
        OnStream(self, [=](ZipArchive& zip, Stream& stream) {
            if (!static_cast<ZipWriter&>(zip).m_IsAbandoned)
            {
                stream.Write({static_cast<const std::uint8_t*>(bytes), count});
            }
            return count;
        });
        // The library leaks its compressor once it hears of a failed write; Check raises the error all the same.
        return static_cast<la_ssize_t>(count);
    };

    Check(archive_write_set_format_zip(handle()));
    Check(archive_write_set_bytes_in_last_block(handle(), 1)); // No padding after the directory.
    Check(archive_write_open(handle(), static_cast<ZipArchive*>(this), nullptr, write, nullptr));
}

ZipWriter::~ZipWriter()
{
    // The library frees its buffers only by closing, which must not make a broken archive look whole.
    m_IsAbandoned = true;
    archive_write_close(handle());
}

void ZipWriter::AddEntry(const std::string& name, Stream& source, std::optional<std::int64_t> size)
{
    constexpr int k_Permissions = 0644;
    const Utf8Names names;
    const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname(entry.get(), name.c_str());
    archive_entry_set_mode(entry.get(), AE_IFREG | k_Permissions);
    archive_entry_set_mtime(entry.get(), std::time(nullptr), 0);
    if (size)
    {
        archive_entry_set_size(entry.get(), *size);
    }
    Check(archive_write_header(handle(), entry.get()));

    std::array<std::uint8_t, WORKING_BUFFER_SIZE> block;
    while (const size_t count = source.Read(block))
    {
        Check(archive_write_data(handle(), block.data(), count));
    }
}

void ZipWriter::Finish()
{
    Check(archive_write_close(handle()));
}

} // namespace Palomir
