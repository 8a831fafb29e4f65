#pragma once

#include "Framework/Runtime/Prefs/IPmrPrefsFile.h"

namespace Palomir
{

/// Preferences in the engine's `StoredSettings`, for a platform without files. All such objects share that one store,
/// and keep apart by a prefix on their keys.
class WebGLPrefsFile : public PrefsFileBase
{
public:
    /// Only takes the prefix from the path: "Options__" for ".../Options.txt".
    void Load(const std::string& writePath) override;
    void Save_Impl() override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    /// Raises `NotImplementedError`: the store cannot list its keys.
    void DeleteAll() override;

    using IPmrPrefsFile::GetFloat;
    using IPmrPrefsFile::GetInt;
    using IPmrPrefsFile::GetString;
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

private:
    std::string m_PrimaryKeyName;
};

} // namespace Palomir
