/*
 * Hands out one shared preference object per file name. GetFile looks in the cache first, and
 * otherwise makes an object with the current creater, loads it and caches it. A creater set later
 * therefore affects only names not yet cached.
 */
#include "Framework/Runtime/Prefs/PmrPrefsFileManager.h"

#include "Base/Collections/HashMap.h"
#include "Base/IO/Path.h"
#include "Base/Objects/Lifetime.h"
#include "Engine/Application/Application.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Framework/Runtime/Prefs/GenericPrefsFile.h"
#include "Framework/Runtime/Prefs/WebGLPrefsFile.h"

namespace Palomir
{

namespace
{

struct State
{
    HashMap<std::string, Ref<IPmrPrefsFile>> m_Files;
    PmrPrefsFileManager::Creater creater;
};

} // namespace

Ref<IPmrPrefsFile> PmrPrefsFileManager::GetFile(const std::string& fileName)
{
    State& state = Immortal<State>();
    if (Ref<IPmrPrefsFile> cached = state.m_Files.GetOrDefault(fileName))
    {
        return cached;
    }
    // Checked at each cache miss, so setting an empty creater brings the default back.
    if (!state.creater)
    {
        state.creater = &DefaultCreater;
    }
    Ref<IPmrPrefsFile> file = state.creater();
    file->Load(Path::CombineInside(PmrFileSystem::userPrefsPath, fileName + ".txt"));
    // Cached only after Load has succeeded, so a file that raised an error is read afresh at the
    // next request.
    state.m_Files.Set(fileName, file);
    return file;
}

const PmrPrefsFileManager::Creater& PmrPrefsFileManager::creater()
{
    return Immortal<State>().creater;
}

void PmrPrefsFileManager::setCreater(Creater creater)
{
    Immortal<State>().creater = std::move(creater);
}

Ref<IPmrPrefsFile> PmrPrefsFileManager::DefaultCreater()
{
    if (Application::platform() == RuntimePlatform::WebGL)
    {
        return New<WebGLPrefsFile>();
    }
    return New<GenericPrefsFile>();
}

} // namespace Palomir
