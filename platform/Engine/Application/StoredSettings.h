#pragma once

#include <string>

namespace Engine
{

/// The player's stored settings: small values by key that outlive the run, for platforms where the game has no files of
/// its own. A key holds one value, and reads as the default through a getter of another type.
///
/// They are read from the writable directory on first use; a file that cannot be read is logged and counts as empty.
class StoredSettings
{
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    /// Changes last beyond the run only once this is called. Raises `IOError`.
    static void Save();

    static std::string filePath();
};

} // namespace Engine
