/*
 * Maps each preference call onto StoredSettings under a prefixed key. Load sets the prefix, so it
 * must come before the first access if the keys are to carry one. Changes go to the store at once,
 * and SaveIfAutomatic then decides whether the store is saved too.
 */
#include "Framework/Runtime/Prefs/WebGLPrefsFile.h"

#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Engine/Application/StoredSettings.h"

namespace Palomir
{

void WebGLPrefsFile::Load(const std::string& writePath)
{
    // With "Options__", the key "volume" is stored as "Options__volume". Folders are dropped, so
    // paths with the same file name share their keys.
    m_PrimaryKeyName = Path::GetFileNameWithoutExtension(writePath) + "__";
}

void WebGLPrefsFile::Save_Impl()
{
    // Takes no prefix: it saves the store that all these objects share.
    StoredSettings::Save();
}

bool WebGLPrefsFile::HasKey(const std::string& key) const
{
    return StoredSettings::HasKey(m_PrimaryKeyName + key);
}

void WebGLPrefsFile::DeleteKey(const std::string& key)
{
    StoredSettings::DeleteKey(m_PrimaryKeyName + key);
    SaveIfAutomatic();
}

// PmrAppPrefs::DeleteAll ends here on WebGL, so callers there must expect the error.
void WebGLPrefsFile::DeleteAll()
{
    throw NotImplementedError("A WebGL preference file cannot delete all its keys.");
}

float WebGLPrefsFile::GetFloat(const std::string& key, float defaultValue) const
{
    return StoredSettings::GetFloat(m_PrimaryKeyName + key, defaultValue);
}

int WebGLPrefsFile::GetInt(const std::string& key, int defaultValue) const
{
    return StoredSettings::GetInt(m_PrimaryKeyName + key, defaultValue);
}

std::string WebGLPrefsFile::GetString(const std::string& key, const std::string& defaultValue) const
{
    return StoredSettings::GetString(m_PrimaryKeyName + key, defaultValue);
}

void WebGLPrefsFile::SetFloat(const std::string& key, float value)
{
    StoredSettings::SetFloat(m_PrimaryKeyName + key, value);
    SaveIfAutomatic();
}

void WebGLPrefsFile::SetInt(const std::string& key, int value)
{
    StoredSettings::SetInt(m_PrimaryKeyName + key, value);
    SaveIfAutomatic();
}

void WebGLPrefsFile::SetString(const std::string& key, const std::string& value)
{
    StoredSettings::SetString(m_PrimaryKeyName + key, value);
    SaveIfAutomatic();
}

} // namespace Palomir
