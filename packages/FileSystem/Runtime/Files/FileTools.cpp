#include "FileSystem/Runtime/Files/FileTools.h"

#include "Base/Callbacks/FunctionRef.h"
#include "Base/Collections/Lists.h"
#include "Base/IO/Path.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"
#include "FileSystem/Runtime/Files/PathTools.h"

namespace Palomir
{
namespace
{

using Extension = std::optional<std::string>;

std::vector<std::string> FindFiles(std::string_view directory, FunctionRef<bool(const Extension&)> isWanted)
{
    std::vector<std::string> files = Directory::GetFiles(Path::GetFullPath(directory));
    std::erase_if(files, [&](const std::string& file) { return !isWanted(PathTools::GetExName(file)); });
    for (const std::string& child : Directory::GetDirectories(directory))
    {
        std::ranges::move(FindFiles(child, isWanted), std::back_inserter(files));
    }
    return files;
}

} // namespace

std::string FileTools::ReadFileText(std::string_view path, bool reportError)
{
    if (File::Exists(path))
    {
        return File::ReadAllText(path);
    }
    if (reportError)
    {
        EngineLog::Error(Format("unable to load file {0}", path));
    }
    return {};
}

void FileTools::SaveFile(std::string_view path, std::string_view content, bool /*needUtf8*/)
{
    WriteAllText(path, content);
}

void FileTools::WriteAllText(std::string_view path, std::string_view text)
{
    SaveBytes(path, AsBytes(text));
}

void FileTools::AppendAllText(std::string_view path, std::string_view text)
{
    SaveBytes(path, FileMode::Append, AsBytes(text));
}

void FileTools::SaveBytes(std::string_view path, ByteSpan bytes)
{
    Directory::CreateForFile(path);
    File::WriteAllBytes(path, bytes);
}

void FileTools::SaveBytes(std::string_view path, FileMode fileMode, ByteSpan bytes)
{
    Directory::CreateForFile(path);
    FileStream(std::string(path), fileMode, FileAccess::Write).Write(bytes);
}

void FileTools::WriteAllLines(std::string_view path, std::span<const std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        AppendLine(text, line);
    }
    File::WriteAllText(path, text);
}

bool FileTools::CheckFileSavePath(std::string_view path)
{
    Directory::CreateForFile(path);
    return true;
}

void FileTools::CopyFile(std::string_view path, std::string_view tarPath)
{
    if (!File::Exists(path))
    {
        EngineLog::Error(Format("{0} copy failed, check the file is exit?", path));
        return;
    }
    Directory::CreateForFile(tarPath);
    File::Copy(path, tarPath);
}

void FileTools::DeleteFile(std::string_view path)
{
    if (File::Exists(path))
    {
        File::Delete(path);
        PmrDebug::LogWarning(Format("[FileDelete]->FileHelper DelFile path:{0}", path));
    }
}

bool FileTools::IsFileExists(std::string_view path)
{
    return File::Exists(path);
}

std::optional<std::vector<std::string>> FileTools::GetAllFiles(std::string_view path, std::string_view exName)
{
    if (!Directory::Exists(path))
    {
        return std::nullopt;
    }
    return FindFiles(path, [&](const Extension& extension) { return extension == exName; });
}

std::optional<std::vector<FileInfo>> FileTools::GetAllFileInfos(std::string_view path, std::string_view exName)
{
    const auto files =
        exName.empty() && Directory::Exists(path) ? GetAllFilesExcept(path, {}) : GetAllFiles(path, exName);
    if (!files)
    {
        return std::nullopt;
    }
    std::vector<FileInfo> infos;
    for (const std::string& file : *files)
    {
        infos.push_back({Path::GetFileName(file), file, File::GetLength(file)});
    }
    return infos;
}

std::vector<std::string> FileTools::GetAllFilesExcept(std::string_view path, const std::vector<std::string>& exName)
{
    return FindFiles(path, [&](const Extension& extension) { return !Contains(exName, extension); });
}

} // namespace Palomir
