/*
 * Looks up live values by key and reuses each one for a number of frames before fetching it again.
 * A keyed getter goes through Fresh, which finds or makes the entry and, if it has expired, calls
 * the overload taking an FMTDataValue. That overload picks a source and stores the result through
 * a setter, which stamps the current frame, and the keyed getter then reads its answer back from
 * the entry. The float and double getters can answer the default before any of this.
 */
#include "TextSystem/Runtime/FMT/FMTDatabase.h"

#include "Engine/Frame/Time.h"

namespace Palomir
{

// The type of the default selects the getter and nothing is converted: with only getInt set,
// asking for a double gives the default.
std::string FMTDataValueCallback::GetValue(std::string_view defaultValue) const
{
    return getString ? getString() : std::string(defaultValue);
}

int FMTDataValueCallback::GetValue(int defaultValue) const
{
    return getInt ? getInt() : defaultValue;
}

std::int64_t FMTDataValueCallback::GetValue(std::int64_t defaultValue) const
{
    return getLong ? getLong() : defaultValue;
}

float FMTDataValueCallback::GetValue(float defaultValue) const
{
    return getFloat ? getFloat() : defaultValue;
}

double FMTDataValueCallback::GetValue(double defaultValue) const
{
    return getDouble ? getDouble() : defaultValue;
}

void FMTDataValue::Written()
{
    // One stamp serves all types, so a write in one type also stops a refresh in another: after
    // 1.0f is stored, an int read while the entry is fresh gives 1065353216, the same bits.
    m_WriteFrameCount = Time::frameCount();
    m_IsWritten = true;
}

void FMTDataValue::setStringValue(std::string_view value)
{
    m_StringValue.assign(value);
    Written();
}

void FMTDataValue::setIntValue(int value)
{
    m_NumberValue.setIntValue(value);
    Written();
}

void FMTDataValue::setLongValue(std::int64_t value)
{
    m_NumberValue.setLongValue(value);
    Written();
}

void FMTDataValue::setFloatValue(float value)
{
    m_NumberValue.setFloatValue(value);
    Written();
}

void FMTDataValue::setDoubleValue(double value)
{
    m_NumberValue.setDoubleValue(value);
    Written();
}

bool FMTDataValue::expire() const
{
    // Written in frame 10 with a keep count of 1, the entry is fresh in frame 11 and stale in 12.
    // The flag is needed because the write frame starts at 0, which would pass for a real write in
    // the first frames. The 64-bit sum keeps a huge keep count from overflowing.
    return !m_IsWritten || std::int64_t{keepFrameCount} + m_WriteFrameCount < Time::frameCount();
}

void FMTDatabase::RegisterCallbacks(Func<std::string(std::string_view)> getStringValue,
                                    Func<int(std::string_view)> getIntValue,
                                    Func<std::int64_t(std::string_view)> getLongValue,
                                    Func<float(std::string_view)> getFloatValue,
                                    Func<double(std::string_view)> getDoubleValue)
{
    // All five are replaced together, so an empty argument removes that source. Values already
    // cached stay until they expire.
    getStringValueCallback = std::move(getStringValue);
    getIntValueCallback = std::move(getIntValue);
    getLongValueCallback = std::move(getLongValue);
    getFloatValueCallback = std::move(getFloatValue);
    getDoubleValueCallback = std::move(getDoubleValue);
}

template <class Refresh>
FMTDataValue& FMTDatabase::Fresh(std::string_view key, Refresh refresh)
{
    // This refers to the entry object, not to its slot in the table, so it stays valid if a
    // callback run by the refresh adds other keys.
    FMTDataValue& entry = *GetDataValue(key);
    if (entry.expire())
    {
        refresh(entry);
    }
    return entry;
}

std::string FMTDatabase::GetString(std::string_view key, std::string_view defaultValue)
{
    return Fresh(key, [&](FMTDataValue& entry) { GetString(entry, key, defaultValue); }).stringValue();
}

int FMTDatabase::GetInt(std::string_view key, int defaultValue)
{
    return Fresh(key, [&](FMTDataValue& entry) { GetInt(entry, key, defaultValue); }).intValue();
}

std::int64_t FMTDatabase::GetLong(std::string_view key, std::int64_t defaultValue)
{
    return Fresh(key, [&](FMTDataValue& entry) { GetLong(entry, key, defaultValue); }).longValue();
}

float FMTDatabase::GetFloat(std::string_view key, float defaultValue)
{
    if (!getFloatValueCallback)
    {
        // A plain Find, since GetDataValue would create the entry. A value already stored in an
        // entry without its own callbacks is not used here.
        const Ref<FMTDataValue>* entry = m_FMTDataValues.Find(key);
        if (entry == nullptr || !(*entry)->dataValueCallback)
        {
            return defaultValue;
        }
    }
    return Fresh(key, [&](FMTDataValue& entry) { GetFloat(entry, key, defaultValue); }).floatValue();
}

double FMTDatabase::GetDouble(std::string_view key, double defaultValue)
{
    if (!getDoubleValueCallback)
    {
        const Ref<FMTDataValue>* entry = m_FMTDataValues.Find(key);
        if (entry == nullptr || !(*entry)->dataValueCallback)
        {
            return defaultValue;
        }
    }
    return Fresh(key, [&](FMTDataValue& entry) { GetDouble(entry, key, defaultValue); }).doubleValue();
}

std::string FMTDatabase::GetString(FMTDataValue& dataValue, std::string_view key, std::string_view defaultValue)
{
    // An entry's own callbacks shut out the database's even when their getString is not set; the
    // default is used then.
    std::string value = dataValue.dataValueCallback ? dataValue.dataValueCallback->GetValue(defaultValue)
                        : getStringValueCallback    ? getStringValueCallback(key)
                                                    : std::string(defaultValue);
    // A default is cached like a fetched value, so a later call with another default gets this one
    // while the entry is fresh.
    dataValue.setStringValue(value);
    return value;
}

int FMTDatabase::GetInt(FMTDataValue& dataValue, std::string_view key, int defaultValue)
{
    const int value = dataValue.dataValueCallback ? dataValue.dataValueCallback->GetValue(defaultValue)
                      : getIntValueCallback       ? getIntValueCallback(key)
                                                  : defaultValue;
    dataValue.setIntValue(value);
    return value;
}

std::int64_t FMTDatabase::GetLong(FMTDataValue& dataValue, std::string_view key, std::int64_t defaultValue)
{
    const std::int64_t value = dataValue.dataValueCallback ? dataValue.dataValueCallback->GetValue(defaultValue)
                               : getLongValueCallback      ? getLongValueCallback(key)
                                                           : defaultValue;
    dataValue.setLongValue(value);
    return value;
}

float FMTDatabase::GetFloat(FMTDataValue& dataValue, std::string_view key, float defaultValue)
{
    // The last branch serves direct calls only, as the keyed GetFloat has already returned when
    // neither source exists.
    const float value = dataValue.dataValueCallback ? dataValue.dataValueCallback->GetValue(defaultValue)
                        : getFloatValueCallback     ? getFloatValueCallback(key)
                                                    : defaultValue;
    dataValue.setFloatValue(value);
    return value;
}

double FMTDatabase::GetDouble(FMTDataValue& dataValue, std::string_view key, double defaultValue)
{
    const double value = dataValue.dataValueCallback ? dataValue.dataValueCallback->GetValue(defaultValue)
                         : getDoubleValueCallback    ? getDoubleValueCallback(key)
                                                     : defaultValue;
    dataValue.setDoubleValue(value);
    return value;
}

void FMTDatabase::DefineDataValue(std::string_view key, int keepFrameCount)
{
    // The count is read at each expiry check, so it also affects a value already stored: one
    // written in frame 10 and stale in 12 becomes fresh again, through frame 15, if the count is
    // raised to 5.
    GetDataValue(key)->keepFrameCount = keepFrameCount;
}

const Ref<FMTDataValue>& FMTDatabase::GetDataValue(std::string_view key)
{
    if (const Ref<FMTDataValue>* entry = m_FMTDataValues.Find(key))
    {
        return *entry;
    }
    m_FMTDataValues.TryAdd(std::string(key), New<FMTDataValue>());
    return *m_FMTDataValues.Find(key);
}

} // namespace Palomir
