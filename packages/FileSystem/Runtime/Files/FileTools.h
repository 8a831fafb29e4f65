#pragma once

#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Base/Json/Json.h"

#include <optional>

namespace Palomir
{

struct FileInfo
{
    std::string name;
    std::string fullName;
    std::int64_t length = 0;
};

/// Forgiving file operations. Text is UTF-8, and every write but `WriteAllLines` creates the file's directory.
class FileTools
{
public:
    /// The empty text for a missing file, which is logged when `reportError` is set.
    static std::string ReadFileText(std::string_view path, bool reportError = true);

    /// UTF-8 is also every supported platform's default encoding, so `needUtf8` changes nothing.
    static void SaveFile(std::string_view path, std::string_view content, bool needUtf8 = false);
    static void WriteAllText(std::string_view path, std::string_view text);
    static void AppendAllText(std::string_view path, std::string_view text);
    static void SaveBytes(std::string_view path, ByteSpan bytes);
    static void SaveBytes(std::string_view path, FileMode fileMode, ByteSpan bytes);
    static void WriteAllLines(std::string_view path, std::span<const std::string> lines);

    /// Creates the file's directory. Always true: a failure raises.
    static bool CheckFileSavePath(std::string_view path);
    /// Overwrites the target. A missing source is logged.
    static void CopyFile(std::string_view path, std::string_view tarPath);
    /// Logs what it deletes.
    static void DeleteFile(std::string_view path);
    static bool IsFileExists(std::string_view path);

    /// Writes indented JSON.
    template <class T>
    static void SerializeObjectToFile(std::string_view path, const T& obj)
    {
        WriteAllText(path, Json::Write(obj, {.indented = true}));
    }

    template <class T>
    static T DeserializeObjectFromFile(std::string_view path)
    {
        return Json::Read<T>(File::ReadAllText(path));
    }

    /// The full paths of the files, at any depth, whose extension is `exName` (without its dot): a directory's own
    /// files first, then each sub-directory's. None for a missing directory.
    static std::optional<std::vector<std::string>> GetAllFiles(std::string_view path, std::string_view exName);
    /// As `GetAllFiles`, but an empty `exName` takes every file.
    static std::optional<std::vector<FileInfo>> GetAllFileInfos(std::string_view path, std::string_view exName);
    /// The files with none of the extensions. A missing directory raises FileNotFoundError.
    static std::vector<std::string> GetAllFilesExcept(std::string_view path, const std::vector<std::string>& exName);
};

} // namespace Palomir
