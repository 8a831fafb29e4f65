/*
 * Loads the editor's directory settings on first use and hands out one shared, mutable copy, which
 * Save writes back to the same file.
 */
#include "FileSystem/Runtime/Files/ProjectExtensionSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "FileSystem/Runtime/Files/FileTools.h"

namespace Palomir
{

PMR_REFLECT(EditorCustom)
{
    PMR_FIELD(writablePath);
    PMR_FIELD(logPath);
    PMR_FIELD(cachePath);
}

EditorCustom& ProjectExtensionSettings::editorCustom()
{
    auto& settings = Immortal<std::optional<EditorCustom>>();
    if (!settings)
    {
        settings =
            File::Exists(filePath) ? FileTools::DeserializeObjectFromFile<EditorCustom>(filePath) : EditorCustom();
    }
    return *settings;
}

void ProjectExtensionSettings::Save()
{
    // Going through the accessor means that a Save before any other use loads the existing file
    // first.
    FileTools::SerializeObjectToFile(filePath, editorCustom());
}

} // namespace Palomir
