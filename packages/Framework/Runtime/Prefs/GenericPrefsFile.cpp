#include "Framework/Runtime/Prefs/GenericPrefsFile.h"

#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

namespace
{

constexpr char k_Separator = ':';

Ref<PropertiesReader> NewStore()
{
    Ref<PropertiesReader> store = New<PropertiesReader>();
    store->keepsQuotes = true; // Stored JSON needs them.
    return store;
}

/// Asks the reader itself, so that the answer cannot drift from the format.
bool ReadsBack(std::string_view key, std::string_view value)
{
    const std::string line = Format("{0}{1}{2}", key, k_Separator, value);
    if (line.find_first_of("\r\n") != std::string::npos)
    {
        return false;
    }
    const Ref<PropertiesReader> store = NewStore();
    store->LoadFromReader(DecodeTextFile(AsBytes(line)), k_Separator);
    return store->HasKey(key) && store->GetString(key) == value;
}

} // namespace

GenericPrefsFile::GenericPrefsFile() : m_PropertiesReader(NewStore())
{
}

void GenericPrefsFile::Load(const std::string& writePath)
{
    // A file that does not read leaves this one as it was: else the next save would write the part that was read
    // over the rest of that file.
    const Ref<PropertiesReader> store = NewStore();
    store->LoadFromReader(File::Exists(writePath) ? File::ReadAllText(writePath) : "", k_Separator);
    m_PropertiesReader = store;
    setWritePath(writePath);
}

void GenericPrefsFile::Save_Impl()
{
    if (!writePath().empty())
    {
        try
        {
            Directory::CreateForFile(writePath());
            m_PropertiesReader->Write(writePath());
        }
        catch (const DiskFullError& error)
        {
            // The old file stays as it was; the values are kept in memory and saved with the next change.
            EngineLog::Warning(Format("The preferences were not saved: {0}", error.what()));
        }
    }
}

bool GenericPrefsFile::HasKey(const std::string& key) const
{
    return m_PropertiesReader->HasKey(key);
}

void GenericPrefsFile::DeleteKey(const std::string& key)
{
    m_PropertiesReader->DeleteKey(key);
    SaveIfAutomatic();
}

void GenericPrefsFile::DeleteAll()
{
    m_PropertiesReader->DeleteAll();
    SaveIfAutomatic();
}

float GenericPrefsFile::GetFloat(const std::string& key, float defaultValue) const
{
    return m_PropertiesReader->GetFloat(key, defaultValue);
}

int GenericPrefsFile::GetInt(const std::string& key, int defaultValue) const
{
    return m_PropertiesReader->GetInt(key, defaultValue);
}

std::string GenericPrefsFile::GetString(const std::string& key, const std::string& defaultValue) const
{
    return m_PropertiesReader->GetString(key, defaultValue);
}

void GenericPrefsFile::SetFloat(const std::string& key, float value)
{
    SetString(key, Format("{0}", value));
}

void GenericPrefsFile::SetInt(const std::string& key, int value)
{
    SetString(key, Format("{0}", value));
}

void GenericPrefsFile::SetString(const std::string& key, const std::string& value)
{
    if (!IsBlank(key) && !ReadsBack(Trim(key), value))
    {
        throw ArgumentError(Format("The preference \"{0}\" cannot be stored so that it reads back.", key));
    }
    m_PropertiesReader->SetValue(key, value);
    SaveIfAutomatic();
}

} // namespace Palomir
