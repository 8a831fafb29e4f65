/*
 * Holds the settings in three maps, one for each type, which are loaded as a whole on first use
 * and written as a whole by `Save`. Setters and `DeleteKey` change memory only. A key is in at
 * most one map, which the setters ensure by deleting it from all three before they add it.
 */
#include "Engine/Application/StoredSettings.h"

#include "Base/Collections/OrderedMap.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Json/Json.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"

namespace Engine
{

struct StoredValues
{
    OrderedMap<std::string, int> ints;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, std::string> texts;
};

PMR_REFLECT(StoredValues)
{
    PMR_FIELD(ints);
    PMR_FIELD(floats);
    PMR_FIELD(texts);
}

namespace
{

struct Store
{
    Store()
    {
        if (const std::string path = StoredSettings::filePath(); File::Exists(path))
        {
            // If reading or parsing raises, the assignment is not reached and the maps stay empty.
            Guard([&] { values = Json::Read<StoredValues>(File::ReadAllText(path)); });
        }
    }

    StoredValues values;
};

StoredValues& Values()
{
    // The first call builds the store and reads the file, so `persistentDataPath` must be set
    // before a setting is touched.
    return Immortal<Store>().values;
}

} // namespace

int StoredSettings::GetInt(const std::string& key, int defaultValue)
{
    return Values().ints.GetOrDefault(key, defaultValue);
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue)
{
    return Values().floats.GetOrDefault(key, defaultValue);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue)
{
    return Values().texts.GetOrDefault(key, defaultValue);
}

void StoredSettings::SetInt(const std::string& key, int value)
{
    // After `SetInt("a", 1)` and `SetFloat("a", 2)`, only the float is left and `GetInt("a")`
    // gives its default.
    DeleteKey(key);
    Values().ints.Add(key, value);
}

void StoredSettings::SetFloat(const std::string& key, float value)
{
    DeleteKey(key);
    Values().floats.Add(key, value);
}

void StoredSettings::SetString(const std::string& key, std::string value)
{
    DeleteKey(key);
    Values().texts.Add(key, std::move(value));
}

bool StoredSettings::HasKey(const std::string& key)
{
    return Values().ints.Contains(key) || Values().floats.Contains(key) || Values().texts.Contains(key);
}

void StoredSettings::DeleteKey(const std::string& key)
{
    Values().ints.Remove(key);
    Values().floats.Remove(key);
    Values().texts.Remove(key);
}

void StoredSettings::Save()
{
    // The folder may not exist before the first save.
    Directory::CreateForFile(filePath());
    File::WriteAllText(filePath(), Json::Write(Values()));
}

std::string StoredSettings::filePath()
{
    return Path::Combine(Application::environment().persistentDataPath, "StoredSettings.json");
}

} // namespace Engine
