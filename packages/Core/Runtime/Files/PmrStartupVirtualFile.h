#pragma once

#include "Base/IO/Bytes.h"
#include "Base/Objects/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class AssetBundle;
}

namespace Palomir
{

/// Where a file came from.
enum class PmrFileLocation
{
    None = 0,
    StreamingAssetsPath = 1,
    WritablePath = 2,
    RemoteServer = 3,
};

/// A file that start-up code has read before the asset package is available, with whichever content it has.
class PmrStartupVirtualFile : public virtual Object
{
public:
    PmrFileLocation fileLocation = PmrFileLocation::None;
    std::string fileType; ///< The caller's own kind of file.
    std::string fileName; ///< What it is found by.
    std::string filePath; ///< Where it was read.

    std::string contentText;
    Bytes contentBytes;
    Ref<AssetBundle> contentAssetBundle;
};

/// Finds start-up files by name in the caller's list. Of several with one name, the first counts.
class PmrStartupVirtualFileUtils
{
public:
    using Files = std::vector<Ref<PmrStartupVirtualFile>>;

    /// Empty when there is none.
    static Ref<PmrStartupVirtualFile> GetStartupFile(const Files& startupFiles, std::string_view fileName);

    /// These three raise `FileNotFoundError` when there is no such file.
    static Ref<AssetBundle> GetStartupFileContentAssetBundle(const Files& startupFiles, std::string_view fileName);
    static std::string GetStartupFileContentText(const Files& startupFiles, std::string_view fileName);
    static Bytes GetStartupFileContentBytes(const Files& startupFiles, std::string_view fileName);

    /// Takes the file off the list and drops its content; its bundle is unloaded with all that was loaded from it.
    static void UnloadStartupFile(Files& startupFiles, std::string_view fileName);
};

} // namespace Palomir
