#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Ref.h"
#include "Base/Text/Format.h"

namespace Palomir
{

/// Turns a bound number into display text.
template <class T>
class DataToStringConverter : public virtual Object
{
public:
    virtual std::string ConvertToString(T value) = 0;
};

/// Turns a bound time, and the whole duration that it is a part of, into display text.
template <class T>
class DurationToStringConverter : public virtual Object
{
public:
    virtual std::string ConvertToString(T value, T duration) = 0;
};

template <class T>
class DefaultDataToStringConverter : public DataToStringConverter<T>
{
public:
    std::string ConvertToString(T value) override { return ToText(value); }
};

/// Writes the value alone.
template <class T>
class DefaultDurationToStringConverter : public DurationToStringConverter<T>
{
public:
    std::string ConvertToString(T value, T /*duration*/) override { return ToText(value); }
};

/// Converters by id.
template <class Converter>
class IConverterService : public virtual Object
{
public:
    virtual void SetConverter(std::string_view key, Ref<Converter> converter) = 0;
    virtual bool TryGetConverter(std::string_view key, Ref<Converter>& converter) = 0;
};

/// A miss answers false and stores a `DefaultConverter`, which the next look-up of that key finds.
template <class Converter, class DefaultConverter>
class DefaultConverterService : public IConverterService<Converter>
{
public:
    void SetConverter(std::string_view key, Ref<Converter> converter) override
    {
        m_Converter.Set(std::string(key), std::move(converter));
    }

    bool TryGetConverter(std::string_view key, Ref<Converter>& converter) override
    {
        if (const Ref<Converter>* stored = m_Converter.Find(key))
        {
            converter = *stored;
            return true;
        }
        SetConverter(key, New<DefaultConverter>());
        converter = nullptr;
        return false;
    }

private:
    HashMap<std::string, Ref<Converter>> m_Converter;
};

template <class T>
using IDataToStringConverterService = IConverterService<DataToStringConverter<T>>;
template <class T>
using IDurationToStringConverterService = IConverterService<DurationToStringConverter<T>>;

template <class T>
using DefaultDataToStringConverterService =
    DefaultConverterService<DataToStringConverter<T>, DefaultDataToStringConverter<T>>;
template <class T>
using DefaultDurationToStringConverterService =
    DefaultConverterService<DurationToStringConverter<T>, DefaultDurationToStringConverter<T>>;

} // namespace Palomir
