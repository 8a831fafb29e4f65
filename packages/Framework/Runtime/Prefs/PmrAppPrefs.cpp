/*
 * Keeps one preference file for the framework and forwards the static getters and setters to it.
 * Each call goes through appPrefs, which opens the file on first use and keeps it. The code seed
 * lives beside it in the same State but never passes through the file.
 */
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"

#include "Base/IO/Path.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Crypto/CryptoUtils.h"
#include "Engine/Application/Application.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Framework/Runtime/Prefs/PmrPrefsFileManager.h"

namespace Palomir
{

namespace
{

struct State
{
    Ref<IPmrPrefsFile> s_AppPrefs;
    std::string codeSeed{CryptoUtils::k_DefaultCodeSeed};
};

// Calls DefaultCreater directly, so a creater installed in PmrPrefsFileManager has no effect on
// this file.
Ref<IPmrPrefsFile> OpenAppPrefs()
{
    Ref<IPmrPrefsFile> file = PmrPrefsFileManager::DefaultCreater();
    // On WebGL it is not loaded, so that its keys carry no prefix.
    if (Application::platform() != RuntimePlatform::WebGL)
    {
        file->Load(Path::Combine(PmrFileSystem::appPrefsPath, PmrAppPrefs::s_FileName));
    }
    file->setAutoSave(PmrAppPrefs::autoSave);
    return file;
}

} // namespace

bool PmrAppPrefs::autoSave = true;

Ref<IPmrPrefsFile> PmrAppPrefs::appPrefs()
{
    Ref<IPmrPrefsFile>& file = Immortal<State>().s_AppPrefs;
    // The slot is filled only once opening has succeeded. If Load raises an error, it stays empty
    // and the next call tries again.
    if (!file)
    {
        file = OpenAppPrefs();
    }
    return file;
}

int PmrAppPrefs::GetInt(const std::string& name, int defaultValue)
{
    return appPrefs()->GetInt(name, defaultValue);
}

void PmrAppPrefs::SetInt(const std::string& name, int value)
{
    appPrefs()->SetInt(name, value);
}

std::string PmrAppPrefs::GetString(const std::string& name, const std::string& defaultValue)
{
    return appPrefs()->GetString(name, defaultValue);
}

void PmrAppPrefs::SetString(const std::string& name, const std::string& value)
{
    appPrefs()->SetString(name, value);
}

void PmrAppPrefs::DeleteAll()
{
    appPrefs()->DeleteAll();
}

int PmrAppPrefs::GetResourceGroupVersion(int id)
{
    // For id 7 the key is "PmrAppPrefs.resourceGroupVersion_7"; a group without an entry gives
    // version 0.
    return GetInt(Format(k_ResourceGroupVersion, id));
}

void PmrAppPrefs::SetResourceGroupVersion(int id, int value)
{
    SetInt(Format(k_ResourceGroupVersion, id), value);
}

// The reference points into the shared state, so a later SetCodeSeed changes the text it shows.
const std::string& PmrAppPrefs::k_eKeyStr()
{
    return Immortal<State>().codeSeed;
}

void PmrAppPrefs::SetCodeSeed(std::string seed)
{
    Immortal<State>().codeSeed = std::move(seed);
}

} // namespace Palomir
