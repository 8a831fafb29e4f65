#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Singletons/Singleton.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

/// One 8-byte numeric cell with four overlapping views: a value written in one view and read in another gives the
/// reinterpreted bits.
class NumericUnion
{
public:
    std::int32_t intValue() const { return Load<std::int32_t>(); }
    std::int64_t longValue() const { return Load<std::int64_t>(); }
    float floatValue() const { return Load<float>(); }
    double doubleValue() const { return Load<double>(); }
    void setIntValue(std::int32_t value) { Store(value); }
    void setLongValue(std::int64_t value) { Store(value); }
    void setFloatValue(float value) { Store(value); }
    void setDoubleValue(double value) { Store(value); }

private:
    template <class T>
    T Load() const
    {
        T value;
        std::memcpy(&value, m_Bytes.data(), sizeof(T));
        return value;
    }

    template <class T>
    void Store(T value)
    {
        std::memcpy(m_Bytes.data(), &value, sizeof(T));
    }

    std::array<std::byte, 8> m_Bytes{};
};

/// The getters of one entry alone, each optional.
struct FMTDataValueCallback
{
    Func<std::string()> getString;
    Func<int()> getInt;
    Func<std::int64_t()> getLong;
    Func<float()> getFloat;
    Func<double()> getDouble;

    /// The getter's result, or the default when that getter is not set.
    std::string GetValue(std::string_view defaultValue) const;
    int GetValue(int defaultValue) const;
    std::int64_t GetValue(std::int64_t defaultValue) const;
    float GetValue(float defaultValue) const;
    double GetValue(double defaultValue) const;
};

/// One cached value of the database. It stays fresh for `keepFrameCount` frames after the frame it was written in;
/// one that was never written is stale. All five types share the entry and its write frame.
class FMTDataValue : public virtual Object
{
public:
    const std::string& stringValue() const { return m_StringValue; }
    int intValue() const { return m_NumberValue.intValue(); }
    std::int64_t longValue() const { return m_NumberValue.longValue(); }
    float floatValue() const { return m_NumberValue.floatValue(); }
    double doubleValue() const { return m_NumberValue.doubleValue(); }
    /// Each write stores the value in its view and makes the entry fresh from this frame.
    void setStringValue(std::string_view value);
    void setIntValue(int value);
    void setLongValue(std::int64_t value);
    void setFloatValue(float value);
    void setDoubleValue(double value);

    int keepFrameCount = 1;
    std::optional<FMTDataValueCallback> dataValueCallback;

    /// True when `keepFrameCount` + the write frame < the current frame, or when it was never written.
    bool expire() const;
    int writeFrameCount() const { return m_WriteFrameCount; }

private:
    void Written();

    int m_WriteFrameCount = 0;
    bool m_IsWritten = false;
    std::string m_StringValue;
    NumericUnion m_NumberValue;
};

/// Live game values for texts, by key: an entry is fetched from a callback and then reused while it is fresh, so that
/// many texts of a frame share one call per key. Entries are made on first lookup and never removed.
class FMTDatabase : public virtual Object
{
public:
    void RegisterCallbacks(Func<std::string(std::string_view)> getStringValue, Func<int(std::string_view)> getIntValue,
                           Func<std::int64_t(std::string_view)> getLongValue,
                           Func<float(std::string_view)> getFloatValue, Func<double(std::string_view)> getDoubleValue);

    /// The entry's value while it is fresh; else refreshed, making the entry when missing.
    std::string GetString(std::string_view key, std::string_view defaultValue);
    int GetInt(std::string_view key, int defaultValue);
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    /// Without a database callback of their type these two still use an entry's own getter, and otherwise answer the
    /// default, creating and storing nothing.
    float GetFloat(std::string_view key, float defaultValue);
    double GetDouble(std::string_view key, double defaultValue);

    /// Refresh one entry: its own getter when it has its own callbacks, else the database's, else the default.
    std::string GetString(FMTDataValue& dataValue, std::string_view key, std::string_view defaultValue);
    int GetInt(FMTDataValue& dataValue, std::string_view key, int defaultValue);
    std::int64_t GetLong(FMTDataValue& dataValue, std::string_view key, std::int64_t defaultValue);
    float GetFloat(FMTDataValue& dataValue, std::string_view key, float defaultValue);
    double GetDouble(FMTDataValue& dataValue, std::string_view key, double defaultValue);

    /// Sets the entry's keep count, making the entry when missing.
    void DefineDataValue(std::string_view key, int keepFrameCount);
    /// The entry, made (kept for 1 frame, never written) when missing.
    const Ref<FMTDataValue>& GetDataValue(std::string_view key);

    Func<std::string(std::string_view)> getStringValueCallback;
    Func<int(std::string_view)> getIntValueCallback;
    Func<std::int64_t(std::string_view)> getLongValueCallback;
    Func<float(std::string_view)> getFloatValueCallback;
    Func<double(std::string_view)> getDoubleValueCallback;

private:
    /// The entry to answer from: fresh as it is, refreshed otherwise.
    template <class Refresh>
    FMTDataValue& Fresh(std::string_view key, Refresh refresh);

    HashMap<std::string, Ref<FMTDataValue>> m_FMTDataValues;
};

/// The one database that the built-in "D" group reads.
class GlobalFMTDatabase : public Singleton<GlobalFMTDatabase>
{
public:
    Ref<FMTDatabase> database = New<FMTDatabase>();
};

} // namespace Palomir
