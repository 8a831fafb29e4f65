#pragma once

#include "Engine/Objects/Asset.h"
#include "Engine/Routines/Routine.h"

#include <string>
#include <vector>

namespace Palomir
{

/// The names of the files packed with the application, as an asset.
class BuildinFileManifest : public SettingsAsset
{
public:
    std::vector<std::string> BuildinFiles;
};

/// Tells which files are packed with the application, by the list that the packer wrote: on Android they lie inside
/// an archive, where the file system cannot be asked.
class StreamingAssetsHelper
{
public:
    /// Reads the list. A missing one is empty; one that is not a JSON list of texts raises `FormatError`.
    static Routine Init();

    /// Raises `FileNotFoundError` until `Init` has finished. All packages share one list.
    static bool FileExists(std::string_view packageName, const std::string& fileName);

private:
    static inline bool _isInit = false;
};

} // namespace Palomir
