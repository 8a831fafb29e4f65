#include "Base/IO/File.h"

#include "Base/IO/FileStream.h"
#include "Base/IO/Path.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace Engine
{
namespace
{

namespace fs = std::filesystem;

/// Runs an operation of the standard library, and raises its failure as one of ours.
template <class Operation>
auto Attempt(std::string_view action, std::string_view path, Operation operation)
{
    try
    {
        return operation();
    }
    catch (const fs::filesystem_error& error)
    {
        ThrowFileError(action, path, error.code());
    }
}

std::vector<std::string> List(std::string_view path, SearchOption option, bool (*isWanted)(const fs::directory_entry&))
{
    std::vector<std::string> paths;
    Attempt("list", path, [&] {
        for (fs::recursive_directory_iterator entry(path), end; entry != end; ++entry)
        {
            if (option == SearchOption::TopDirectoryOnly)
            {
                entry.disable_recursion_pending();
            }
            if (isWanted(*entry))
            {
                paths.push_back(entry->path().string());
            }
        }
    });
    std::ranges::sort(paths);
    return paths;
}

} // namespace

bool File::Exists(std::string_view path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::int64_t File::GetLength(std::string_view path)
{
    return static_cast<std::int64_t>(Attempt("measure", path, [&] { return fs::file_size(path); }));
}

Bytes File::ReadAllBytes(std::string_view path)
{
    return FileStream(std::string(path)).ReadToEnd();
}

std::string File::ReadAllText(std::string_view path)
{
    return DecodeTextFile(ReadAllBytes(path));
}

void File::WriteAllBytes(std::string_view path, ByteSpan bytes)
{
    AtomicFile file{std::string(path)};
    file.Write(bytes);
    file.Commit();
}

void File::WriteAllText(std::string_view path, std::string_view text)
{
    WriteAllBytes(path, AsBytes(text));
}

void File::AppendAllText(std::string_view path, std::string_view text)
{
    FileStream(std::string(path), FileMode::Append, FileAccess::Write).Write(AsBytes(text));
}

void File::Copy(std::string_view source, std::string_view target)
{
    FileStream input{std::string(source)};
    AtomicFile output{std::string(target)};
    input.CopyTo(output);
    output.Commit();
}

void File::Move(std::string_view source, std::string_view target)
{
    Attempt("move", source, [&] { fs::rename(source, target); });
}

void File::Delete(std::string_view path)
{
    if (::unlink(std::string(path).c_str()) != 0 && errno != ENOENT)
    {
        ThrowFileError("delete", path, std::error_code(errno, std::generic_category()));
    }
}

bool Directory::Exists(std::string_view path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Directory::Create(std::string_view path)
{
    Attempt("create", path, [&] { fs::create_directories(path); });
}

void Directory::CreateForFile(std::string_view filePath)
{
    if (const std::string directory = Path::GetDirectoryName(filePath); !directory.empty())
    {
        Create(directory);
    }
}

void Directory::Delete(std::string_view path, bool recursive)
{
    if (Exists(path))
    {
        Attempt("delete", path, [&] { return recursive ? fs::remove_all(path) : fs::remove(path); });
    }
}

std::vector<std::string> Directory::GetFiles(std::string_view path, SearchOption option)
{
    return List(path, option, [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
}

std::vector<std::string> Directory::GetDirectories(std::string_view path, SearchOption option)
{
    return List(path, option,
                [](const fs::directory_entry& entry) { return entry.is_directory() && !entry.is_symlink(); });
}

std::string Directory::GetCurrentDirectory()
{
    return Attempt("find", ".", [] { return fs::current_path().string(); });
}

} // namespace Engine
