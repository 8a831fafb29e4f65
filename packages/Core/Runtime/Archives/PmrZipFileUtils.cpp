/*
 * Packs files into zip archives and unpacks them by joining file streams to `ZipWriter` and
 * `ZipReader`. Results that go to a path are written through `AtomicFile` and replace the old file
 * only on commit, while the stream variants write straight into the caller's stream. A writer
 * needs `Finish` after its last entry, and a reader needs `NextEntry` before each entry is copied.
 */
#include "Core/Runtime/Archives/PmrZipFileUtils.h"

#include "Base/IO/File.h"
#include "Base/IO/FileStream.h"
#include "Base/IO/Path.h"
#include "Base/Numbers.h"
#include "Core/Runtime/Archives/ZipArchive.h"

namespace Palomir
{

namespace
{

void AddFile(ZipWriter& zip, const std::string& path, const std::string& entryName)
{
    FileStream file(path);
    zip.AddEntry(entryName, file, file.length());
}

// Copies the entry that the last `NextEntry` call arrived at, so it must run before the reader
// moves on.
void ExtractEntry(ZipReader& zip, const std::string& path)
{
    Directory::CreateForFile(path);
    AtomicFile file(path);
    zip.CopyEntryTo(file);
    file.Commit(/*sync=*/false);
}

} // namespace

void PmrZipFileUtils::ZipFile(std::span<const std::string> files, const std::string& targetFile,
                              const Action<int>& finishAction)
{
    AtomicFile target(targetFile);
    ZipWriter zip(target);
    for (const std::string& file : files)
    {
        // Folders are dropped: `a/x.txt` and `b/x.txt` both ask for the entry name `x.txt`.
        AddFile(zip, file, Path::GetFileName(file));
    }
    // A zip ends with its central directory, so a length taken or a commit made before this would
    // miss it.
    zip.Finish();
    // Before the commit: a length that the action cannot be told must fail the zip, not follow a replaced file.
    const int length = Narrow<int>(target.length());
    target.Commit();
    if (finishAction)
    {
        finishAction(length);
    }
}

void PmrZipFileUtils::ZipOneFile(const std::string& sourceFile, const std::string& targetFile,
                                 const Action<int>& finishAction)
{
    ZipFile({&sourceFile, 1}, targetFile, finishAction);
}

void PmrZipFileUtils::UnzipFile(const std::string& sourceFile, const std::string& targetDir,
                                const Action<const std::vector<std::string>&>& finishAction)
{
    // Done up front, so an archive without entries still leaves the folder behind.
    Directory::Create(targetDir);
    FileStream source(sourceFile);
    ZipReader zip(source, ZipReader::Access::Seekable);
    std::vector<std::string> writtenPaths;
    while (const auto entry = zip.NextEntry())
    {
        // With target `out`, the entry `data/a.txt` becomes `out/data/a.txt`. A name that is
        // refused ends the whole call, but files extracted before it stay on disk.
        std::string path = Path::CombineInside(targetDir, entry->name);
        if (entry->isDirectory)
        {
            Directory::Create(path);
        }
        else
        {
            ExtractEntry(zip, path);
            // Only files are reported, not directories. The path is moved away, so it must have
            // been used by now.
            writtenPaths.push_back(std::move(path));
        }
    }
    finishAction.InvokeIfSet(writtenPaths);
}

void PmrZipFileUtils::UnzipOneFile(const std::string& sourceFile, const std::string& outputFile,
                                   const Action<const std::string&>& finishAction)
{
    Directory::CreateForFile(outputFile);
    FileStream source(sourceFile);
    ZipReader zip(source, ZipReader::Access::Seekable);
    std::string writtenPath;
    while (const auto entry = zip.NextEntry())
    {
        if (!entry->isDirectory)
        {
            // Each file entry replaces the one before: with `a.txt` and then `b.txt` in the
            // archive, both are extracted and the content of `b.txt` remains.
            ExtractEntry(zip, outputFile);
            writtenPath = outputFile;
        }
    }
    finishAction.InvokeIfSet(writtenPath);
}

void PmrZipFileUtils::ZipOneFileStream(const std::string& inputFilePath, const std::string& inputEntryName,
                                       Stream& outputStream)
{
    ZipWriter zip(outputStream);
    AddFile(zip, inputFilePath, inputEntryName);
    zip.Finish();
}

void PmrZipFileUtils::ZipOneFileStream(Stream& inputStream, const std::string& inputEntryName, Stream& outputStream)
{
    ZipWriter zip(outputStream);
    zip.AddEntry(inputEntryName, inputStream);
    zip.Finish();
}

bool PmrZipFileUtils::UnzipOneFileStream(Stream& inputZipStream, Stream& outputStream)
{
    ZipReader zip(inputZipStream, ZipReader::Access::Sequential);
    // Takes the first entry whatever it is, unlike `UnzipOneFile`, which skips directories and
    // ends with the last file. Nothing has been written to the output when this returns false.
    if (!zip.NextEntry())
    {
        return false;
    }
    zip.CopyEntryTo(outputStream);
    return true;
}

} // namespace Palomir
