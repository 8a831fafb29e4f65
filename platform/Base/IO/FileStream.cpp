#include "Base/IO/FileStream.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/Text/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace Engine
{
namespace
{

constexpr mode_t k_NewFilePermissions = 0666;

int OpenFlags(FileMode mode, FileAccess access)
{
    const int flags = O_CLOEXEC | (access == FileAccess::Read    ? O_RDONLY
                                   : access == FileAccess::Write ? O_WRONLY
                                                                 : O_RDWR);
    switch (mode)
    {
    case FileMode::CreateNew:
        return flags | O_CREAT | O_EXCL;
    case FileMode::Create:
        return flags | O_CREAT | O_TRUNC;
    case FileMode::Open:
        return flags;
    case FileMode::OpenOrCreate:
        return flags | O_CREAT;
    case FileMode::Truncate:
        return flags | O_TRUNC;
    case FileMode::Append:
        return flags | O_CREAT | O_APPEND;
    }
    throw ArgumentError("Unknown file mode.");
}

template <class Call>
auto RetryIfInterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
    {
        result = call();
    }
    return result;
}

std::string TemporaryPathFor(std::string_view path)
{
    static std::atomic<unsigned> s_Count;
    return Format("{0}.{1}-{2}{3}", path, ::getpid(), s_Count++, AtomicFile::k_TemporarySuffix);
}

} // namespace

void ThrowFileError(std::string_view action, std::string_view path, std::error_code error)
{
    const std::string message = Format("Could not {0} '{1}': {2}", action, path, error.message());
    if (error == std::errc::no_such_file_or_directory)
    {
        throw FileNotFoundError(message);
    }
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error == std::error_code(EDQUOT, std::generic_category()))
    {
        // Said first, since the message may reach a player in a popup.
        throw DiskFullError("Not enough space to save the file. " + message);
    }
    throw IOError(message);
}

FileStream::FileStream(std::string path) : FileStream(std::move(path), FileMode::Open, FileAccess::Read)
{
}

FileStream::FileStream(std::string path, FileMode mode, FileAccess access) : m_Path(std::move(path))
{
    if (m_Path.find('\0') != std::string::npos)
    {
        throw ArgumentError("A path cannot hold a null character.");
    }
    m_Descriptor =
        RetryIfInterrupted([&] { return ::open(m_Path.c_str(), OpenFlags(mode, access), k_NewFilePermissions); });
    Check(m_Descriptor, "open");
    if (mode == FileMode::Append)
    {
        ::lseek(m_Descriptor, 0, SEEK_END);
    }
}

FileStream::~FileStream()
{
    ::close(m_Descriptor);
}

size_t FileStream::Read(MutableByteSpan buffer)
{
    const auto count = RetryIfInterrupted([&] { return ::read(m_Descriptor, buffer.data(), buffer.size()); });
    return static_cast<size_t>(Check(count, "read"));
}

void FileStream::Write(ByteSpan bytes)
{
    while (!bytes.empty())
    {
        const auto count = RetryIfInterrupted([&] { return ::write(m_Descriptor, bytes.data(), bytes.size()); });
        bytes = bytes.subspan(static_cast<size_t>(Check(count, "write")));
    }
}

std::int64_t FileStream::length() const
{
    struct stat status = {};
    Check(::fstat(m_Descriptor, &status), "measure");
    return status.st_size;
}

std::int64_t FileStream::position() const
{
    return Check(::lseek(m_Descriptor, 0, SEEK_CUR), "seek in");
}

void FileStream::setPosition(std::int64_t position)
{
    Check(::lseek(m_Descriptor, CheckPosition(position), SEEK_SET), "seek in");
}

void FileStream::Sync()
{
    Check(::fdatasync(m_Descriptor), "write");
}

std::int64_t FileStream::Check(std::int64_t result, std::string_view action) const
{
    if (result < 0)
    {
        ThrowFileError(action, m_Path, std::error_code(errno, std::generic_category()));
    }
    return result;
}

AtomicFile::AtomicFile(std::string targetPath)
    : FileStream(TemporaryPathFor(targetPath), FileMode::Create), m_TargetPath(std::move(targetPath))
{
}

AtomicFile::~AtomicFile()
{
    if (!m_IsCommitted)
    {
        ::unlink(path().c_str());
    }
}

void AtomicFile::RemoveLeftovers(std::string_view folder)
{
    if (!Directory::Exists(folder))
    {
        return;
    }
    for (const std::string& path : Directory::GetFiles(folder))
    {
        if (path.ends_with(k_TemporarySuffix))
        {
            File::Delete(path);
        }
    }
}

void AtomicFile::Commit(bool sync)
{
    if (sync)
    {
        Sync();
    }
    File::Move(path(), m_TargetPath);
    m_IsCommitted = true;
}

} // namespace Engine
