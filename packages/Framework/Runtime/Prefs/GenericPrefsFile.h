#pragma once

#include "Core/Runtime/Configuration/PropertiesReader.h"
#include "Framework/Runtime/Prefs/IPmrPrefsFile.h"

namespace Palomir
{

/// Preferences in a text file of "key:value" lines, which every save replaces whole and atomically.
///
/// The format has no escapes, so a setter raises `ArgumentError`, and changes nothing, for a pair that would not read
/// back as it is: a line break anywhere, white space at an end of the value, a key that holds ':' or begins with '#'.
/// Setters trim the key and ignore an empty one. A getter raises `FormatError` for a value that is not of its type.
class GenericPrefsFile : public PrefsFileBase
{
public:
    GenericPrefsFile();

    /// A missing file is an empty store. Raises `DuplicateKeyError` for a file that repeats a key.
    void Load(const std::string& writePath) override;
    /// Does nothing without a path.
    void Save_Impl() override;
    void Save() { Save_Impl(); }

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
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
    Ref<PropertiesReader> m_PropertiesReader;
};

} // namespace Palomir
