#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/IO/Stream.h"

#include <span>
#include <string>
#include <vector>

namespace Palomir
{

/// Whole files into and out of zip archives.
///
/// A missing file raises `FileNotFoundError`; a damaged archive, or one that expands further than deflated data can,
/// raises `FormatError`. The finish action, which is optional, is then not called, and the file that was being written
/// stays as it was.
class PmrZipFileUtils
{
public:
    /// Stores each file under its bare name. The action gets the archive's length in bytes.
    static void ZipFile(std::span<const std::string> files, const std::string& targetFile,
                        const Action<int>& finishAction = nullptr);
    static void ZipOneFile(const std::string& sourceFile, const std::string& targetFile,
                           const Action<int>& finishAction = nullptr);

    /// Writes every entry below `targetDir`; the action gets the files' paths. An entry whose name is absolute or has a
    /// ".." in it raises `ArgumentError` before it is written.
    static void UnzipFile(const std::string& sourceFile, const std::string& targetDir,
                          const Action<const std::vector<std::string>&>& finishAction = nullptr);

    /// Writes the archive's last file to `outputFile`. The action gets that path, or an empty text when there is none.
    static void UnzipOneFile(const std::string& sourceFile, const std::string& outputFile,
                             const Action<const std::string&>& finishAction = nullptr);

    /// These two write an archive of one entry.
    static void ZipOneFileStream(const std::string& inputFilePath, const std::string& inputEntryName,
                                 Stream& outputStream);
    static void ZipOneFileStream(Stream& inputStream, const std::string& inputEntryName, Stream& outputStream);

    /// Copies the first entry's bytes; false for an archive without entries.
    static bool UnzipOneFileStream(Stream& inputZipStream, Stream& outputStream);
};

} // namespace Palomir
