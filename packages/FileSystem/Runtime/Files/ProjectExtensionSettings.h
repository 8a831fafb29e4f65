#pragma once

#include <string>
#include <string_view>

namespace Palomir
{

/// Where an editor keeps what a device would keep in its writable directory; relative to the working directory.
struct EditorCustom
{
    std::string writablePath = "LocalFile";
    std::string logPath = "Cache/Log"; ///< For tools; the log itself always lies under `cachePath`.
    std::string cachePath = "Cache";
};

/// The file system's settings in a project that is open in an editor.
class ProjectExtensionSettings
{
public:
    static constexpr std::string_view filePath =
        "ProjectSettings/PalomirProjectSettings/FileSystemProjectSettings.json";

    /// Read on first use; the defaults when there is no file.
    static EditorCustom& editorCustom();
    static void Save();
};

} // namespace Palomir
