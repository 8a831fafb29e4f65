/*
 * Creates, lists, clears and copies directory trees. Several methods pass straight through to
 * Directory, while the recursive ones differ in what they leave behind: cleaning deletes files but
 * keeps the folders, pruning removes folders that hold nothing, and copying skips by source path
 * and file ending. CleanupDirectory spreads its deletions over several frames.
 */
#include "FileSystem/Runtime/Files/DirectoryTools.h"

#include "Base/Collections/Lists.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{
namespace
{

// Works through the whole tree but deletes only files. Names are compared without their path, so
// one entry in the ignore list spares that file name at every depth.
void CleanFolder(std::string_view folder, const std::vector<std::string>& ignore)
{
    for (const std::string& file : Directory::GetFiles(folder))
    {
        if (!Contains(ignore, Path::GetFileName(file)))
        {
            File::Delete(file);
        }
    }
    for (const std::string& child : Directory::GetDirectories(folder))
    {
        CleanFolder(child, ignore);
    }
    PmrDebug::LogWarning(Format("[FileDelete]->FileHelper DOCleanFolder Folder:{0}", folder));
}

} // namespace

std::string DirectoryTools::GetDirectoryName(std::string_view path)
{
    // Without a slash, rfind gives npos and the whole text comes back: "a/b.txt" gives "a", but
    // "b.txt" stays as it is.
    return std::string(path.substr(0, path.rfind('/')));
}

void DirectoryTools::CreateDirectory(std::string_view path)
{
    Directory::Create(path);
}

void DirectoryTools::CreateDirectoryFromDirectoryName(std::string_view path)
{
    Directory::Create(path);
}

bool DirectoryTools::CheckDirection(std::string_view path)
{
    // Creation comes before the check, so true does not mean that the directory was there before.
    Directory::Create(path);
    return Directory::Exists(path);
}

void DirectoryTools::CreateDirectoryFromFile(std::string_view path)
{
    // Unlike CreateDirectoryFromFileName, this turns backslashes into slashes first.
    Directory::CreateForFile(Replace(path, '\\', '/'));
}

void DirectoryTools::CreateDirectoryFromFileName(std::string_view path)
{
    Directory::CreateForFile(path);
}

void DirectoryTools::DeleteDirectory(std::string_view path, bool recursive)
{
    Directory::Delete(path, recursive);
}

bool DirectoryTools::IsDirectoryExists(std::string_view path)
{
    return Directory::Exists(path);
}

std::optional<std::vector<std::string>> DirectoryTools::GetSubFolders(std::string_view path)
{
    // None means that there is no such directory; an empty list means one without subfolders.
    return Directory::Exists(path) ? std::optional(Directory::GetDirectories(Path::GetFullPath(path))) : std::nullopt;
}

void DirectoryTools::CleanAllEmptyDirectory(std::string_view root)
{
    for (const std::string& child : Directory::GetDirectories(root))
    {
        // Pruning the child's own tree first lets a chain go in one call: with root/a/b, b is
        // deleted, which leaves a empty and due as well. The root itself stays.
        CleanAllEmptyDirectory(child);
        if (Directory::GetFiles(child).empty() && Directory::GetDirectories(child).empty())
        {
            Directory::Delete(child, true);
        }
    }
}

void DirectoryTools::CleanDirectory(std::string_view path, const std::vector<std::string>& ignore)
{
    if (Directory::Exists(path))
    {
        CleanFolder(path, ignore);
        PmrDebug::LogWarning(Format("[FileDelete]->FileHelper CleanFolder path:{0}", path));
    }
}

// The path has to be held by value, since the routine still uses it after its waits, when a view
// could dangle.
Routine DirectoryTools::CleanupDirectory(std::string path, int count)
{
    if (!Directory::Exists(path))
    {
        co_return;
    }
    // Listed once, so files that appear during the waits are left alone.
    const std::vector<std::string> files = Directory::GetFiles(path, SearchOption::AllDirectories);
    co_await WaitForFrameEnd();
    for (int index = 0; index < CountOf(files); ++index)
    {
        File::Delete(At(files, index));
        // Waits after the first file and then at each multiple of count: with 8 files and a count
        // of 3, after indices 0, 3 and 6. A count of 0 gives no further waits, and the test for it
        // also guards the modulo.
        if (index == 0 || (count != 0 && index % count == 0))
        {
            co_await WaitForFrameEnd();
        }
    }
    PmrDebug::LogWarning("[FileDelete]->FileHelper CleanupDirectory Directory:" + path);
}

void DirectoryTools::CopyDirectory(std::string_view srcDir, std::string_view tgtDir,
                                   const std::vector<std::string>& skips_dir_contains,
                                   const std::vector<std::string>& skips_ext)
{
    // A target inside its source would turn up among the source's children and be copied into
    // itself again and again.
    if (Path::IsInside(srcDir, tgtDir))
    {
        throw Error("dont not copty parent dir to child dir");
    }
    // The match is against the source path as passed, so a part that occurs above the tree skips
    // the whole copy. Further down, it skips just that branch.
    if (std::ranges::any_of(skips_dir_contains, [&](const std::string& part) { return Contains(srcDir, part); }))
    {
        EngineLog::Info(Format("skip dir {0}", srcDir));
        return;
    }
    if (!Directory::Exists(srcDir))
    {
        return;
    }
    Directory::Create(tgtDir);
    for (const std::string& file : Directory::GetFiles(srcDir))
    {
        const std::string name = Path::GetFileName(file);
        // Endings are compared as plain text, dot or not: "meta" also skips a file named
        // "photometa".
        if (std::ranges::none_of(skips_ext, [&](const std::string& ending) { return name.ends_with(ending); }))
        {
            File::Copy(file, Path::Combine(tgtDir, name));
        }
    }
    for (const std::string& child : Directory::GetDirectories(srcDir))
    {
        CopyDirectory(child, Path::Combine(tgtDir, Path::GetFileName(child)), skips_dir_contains, skips_ext);
    }
}

} // namespace Palomir
