/*
 * Looks up start-up files by name in a list that the caller owns, hands out their contents and
 * unloads them. Each access goes through the same linear search. The content getters turn a
 * missing file into an error, whereas unloading one does nothing.
 */
#include "Core/Runtime/Files/PmrStartupVirtualFile.h"

#include "AssetPackage/AssetBundle.h"
#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrFileLocation, None, StreamingAssetsPath, WritablePath, RemoteServer);

namespace
{

Ref<PmrStartupVirtualFile> RequireFile(const PmrStartupVirtualFileUtils::Files& files, std::string_view fileName)
{
    Ref<PmrStartupVirtualFile> file = PmrStartupVirtualFileUtils::GetStartupFile(files, fileName);
    if (!file)
    {
        throw FileNotFoundError(Format("There is no start-up file \"{0}\".", fileName));
    }
    return file;
}

} // namespace

Ref<PmrStartupVirtualFile> PmrStartupVirtualFileUtils::GetStartupFile(const Files& startupFiles,
                                                                      std::string_view fileName)
{
    // Each entry is dereferenced, so the list must not hold empty references.
    const auto found = std::ranges::find_if(startupFiles, [&](const auto& file) { return file->fileName == fileName; });
    return found != startupFiles.end() ? *found : nullptr;
}

Ref<AssetBundle> PmrStartupVirtualFileUtils::GetStartupFileContentAssetBundle(const Files& startupFiles,
                                                                              std::string_view fileName)
{
    // Only a missing file raises an error: a file without a bundle gives an empty reference.
    return RequireFile(startupFiles, fileName)->contentAssetBundle;
}

std::string PmrStartupVirtualFileUtils::GetStartupFileContentText(const Files& startupFiles, std::string_view fileName)
{
    return RequireFile(startupFiles, fileName)->contentText;
}

Bytes PmrStartupVirtualFileUtils::GetStartupFileContentBytes(const Files& startupFiles, std::string_view fileName)
{
    return RequireFile(startupFiles, fileName)->contentBytes;
}

void PmrStartupVirtualFileUtils::UnloadStartupFile(Files& startupFiles, std::string_view fileName)
{
    // This reference keeps the file alive until the end, even if the list held the last other one.
    const Ref<PmrStartupVirtualFile> file = GetStartupFile(startupFiles, fileName);
    if (!file)
    {
        return;
    }
    // The file lets go of its bundle before the unloading, so whoever still holds the file finds
    // no unloaded bundle in it.
    if (const Ref<AssetBundle> bundle = std::exchange(file->contentAssetBundle, nullptr))
    {
        bundle->Unload();
    }
    file->contentText = std::string();
    file->contentBytes = Bytes();
    // Removes this very file; a later one of the same name stays and is found from then on.
    RemoveFirst(startupFiles, file);
}

} // namespace Palomir
