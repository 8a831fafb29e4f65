#pragma once

#include "Base/Json/Json.h"

#include <string>

namespace Palomir
{

/// Small values by key that outlive the run. A getter gives the default for a key that is absent.
class IPmrPrefsFile : public virtual Object
{
public:
    /// Whether every change is saved at once; on by default. Errors of that save reach the caller of the change.
    virtual bool autoSave() const = 0;
    virtual void setAutoSave(bool autoSave) = 0;

    virtual const std::string& writePath() const = 0;
    virtual void setWritePath(std::string writePath) = 0;

    virtual void Load(const std::string& writePath) = 0;
    virtual void Save_Impl() = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    float GetFloat(const std::string& key) const { return GetFloat(key, 0.0f); }
    int GetInt(const std::string& key) const { return GetInt(key, 0); }
    std::string GetString(const std::string& key) const { return GetString(key, {}); }

    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    /// Stores the value as JSON text.
    template <class T>
    void SetValue(const std::string& key, const T& value)
    {
        SetString(key, Json::Write(value));
    }

    /// The default also for an empty text. Raises `FormatError` for a text that is no JSON for a `T`.
    template <class T>
    T GetValue(const std::string& key, const T& defaultValue) const
    {
        const std::string text = GetString(key);
        return text.empty() ? defaultValue : Json::Read<T>(text);
    }
};

/// The two properties, as every kind of preference file has them.
class PrefsFileBase : public IPmrPrefsFile
{
public:
    bool autoSave() const final { return m_AutoSave; }
    void setAutoSave(bool autoSave) final { m_AutoSave = autoSave; }

    const std::string& writePath() const final { return m_WritePath; }
    void setWritePath(std::string writePath) final { m_WritePath = std::move(writePath); }

protected:
    void SaveIfAutomatic()
    {
        if (m_AutoSave)
        {
            Save_Impl();
        }
    }

private:
    bool m_AutoSave = true;
    std::string m_WritePath;
};

} // namespace Palomir
