#pragma once

#include "Base/IO/Stream.h"

#include <system_error>

namespace Engine
{

enum class FileMode
{
    CreateNew = 1,    ///< The file must not exist.
    Create = 2,       ///< Creates the file, or empties it.
    Open = 3,         ///< The file must exist.
    OpenOrCreate = 4, ///< Keeps the contents and starts at the beginning.
    Truncate = 5,     ///< The file must exist, and is emptied.
    Append = 6,       ///< Creates the file when missing, and writes at its end.
};

enum class FileAccess
{
    Read = 1,
    Write = 2,
    ReadWrite = 3,
};

/// Raises FileNotFoundError or IOError, as fits the error, saying what could not be done to which path.
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path, std::error_code error);

/// An open file, closed by the destructor. It has no buffer: every call goes to the operating system, and every
/// failure raises IOError.
class FileStream : public Stream
{
public:
    /// Opens an existing file for reading.
    explicit FileStream(std::string path);
    FileStream(std::string path, FileMode mode, FileAccess access = FileAccess::ReadWrite);
    ~FileStream() override;

    size_t Read(MutableByteSpan buffer) override;
    void Write(ByteSpan bytes) override;
    std::int64_t length() const override;
    std::int64_t position() const override;
    void setPosition(std::int64_t position) override;

    /// Waits until what was written is on the disk.
    void Sync();

    const std::string& path() const { return m_Path; }

private:
    /// Passes a system call's result on, and raises when it tells of a failure.
    std::int64_t Check(std::int64_t result, std::string_view action) const;

    std::string m_Path;
    int m_Descriptor = -1;
};

/// Replaces a file all at once: the bytes go to a temporary file beside it, which `Commit` renames over it.
/// Without a commit, or when the process dies first, the old file stays as it was.
class AtomicFile final : public FileStream
{
public:
    /// The ending of the temporary file's name, by which the leftovers of a killed process can be found.
    static constexpr std::string_view k_TemporarySuffix = ".tmp";

    explicit AtomicFile(std::string targetPath);
    ~AtomicFile() override;

    /// Without `sync` the replacement still survives the death of the process, but not a loss of power: that suits a
    /// file that is verified before use and can be made again.
    void Commit(bool sync = true);

    /// Deletes the temporary files that saves into the folder (not below it) left when their process was killed. Only
    /// while nothing else saves there, as at start-up.
    static void RemoveLeftovers(std::string_view folder);

private:
    std::string m_TargetPath;
    bool m_IsCommitted = false;
};

} // namespace Engine
