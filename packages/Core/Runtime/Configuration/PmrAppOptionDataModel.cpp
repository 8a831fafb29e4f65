#include "Core/Runtime/Configuration/PmrAppOptionDataModel.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrAppOptionDataModel::OptionType, boolean, int32, str, single);

namespace
{

template <class Options>
auto FindOrWarn(const Options& options, std::string_view key)
{
    auto option = options.GetOrDefault(key);
    if (!option)
    {
        EngineLog::Warning(std::string("Option not found ").append(key));
    }
    return option;
}

template <class Options, class T>
void Set(const Options& options, std::string_view key, const T& value)
{
    if (const auto option = FindOrWarn(options, key))
    {
        option->setOptionCallback.InvokeIfSet(value);
        option->cacheValue = value;
    }
}

template <class T, class Options>
T Get(const Options& options, std::string_view key)
{
    const auto option = FindOrWarn(options, key);
    if (!option)
    {
        return T{};
    }
    return option->getOptionCallback ? option->getOptionCallback() : option->cacheValue;
}

} // namespace

void PmrAppOptionDataModel::RegOption(const std::string& key, Ref<AppOption<bool>> option)
{
    s_boolOptions.Set(key, std::move(option));
    s_OptionType.Set(key, OptionType::boolean);
}

void PmrAppOptionDataModel::RegOption(const std::string& key, Ref<AppOption<int>> option)
{
    s_intOptions.Set(key, std::move(option));
    s_OptionType.Set(key, OptionType::int32);
}

void PmrAppOptionDataModel::RegOption(const std::string& key, Ref<AppOption<std::string>> option)
{
    s_stringOptions.Set(key, std::move(option));
    s_OptionType.Set(key, OptionType::str);
}

void PmrAppOptionDataModel::RegOption(const std::string& key, Ref<AppOption<float>> option)
{
    s_floatOptions.Set(key, std::move(option));
    s_OptionType.Set(key, OptionType::single);
}

void PmrAppOptionDataModel::SetOption(std::string_view key, bool value)
{
    Set(s_boolOptions, key, value);
}

void PmrAppOptionDataModel::SetOption(std::string_view key, int value)
{
    Set(s_intOptions, key, value);
}

void PmrAppOptionDataModel::SetOption(std::string_view key, std::string_view value)
{
    Set(s_stringOptions, key, std::string(value));
}

void PmrAppOptionDataModel::SetOptionFloat(std::string_view key, float value)
{
    Set(s_floatOptions, key, value);
}

bool PmrAppOptionDataModel::GetOptionBool(std::string_view key) const
{
    return Get<bool>(s_boolOptions, key);
}

int PmrAppOptionDataModel::GetOptionInt(std::string_view key) const
{
    return Get<int>(s_intOptions, key);
}

std::string PmrAppOptionDataModel::GetOptionString(std::string_view key) const
{
    return Get<std::string>(s_stringOptions, key);
}

float PmrAppOptionDataModel::GetOptionFloat(std::string_view key) const
{
    return Get<float>(s_floatOptions, key);
}

void PmrAppOptionDataModel::InitOption(const Ref<PmrAppConfig>& appConfig,
                                       const Ref<IPmrAppOptionDataModelRegister>& dataModelRegister)
{
    if (dataModelRegister)
    {
        dataModelRegister->Register(this);
    }
    for (const std::string& key : appConfig->AllProperties().Keys())
    {
        try
        {
            if (const OptionType* type = s_OptionType.Find(key))
            {
                SetFromConfig(*appConfig, key, *type);
            }
        }
        catch (...)
        {
            EngineLog::Error(Format("InitOption Error key = \"{0}\"", key));
            EngineLog::CurrentException();
        }
    }
}

void PmrAppOptionDataModel::SetFromConfig(const PmrAppConfig& appConfig, const std::string& key, OptionType type)
{
    switch (type)
    {
    case OptionType::boolean:
        return SetOption(key, appConfig.Get<bool>(key));
    case OptionType::int32:
        return SetOption(key, appConfig.Get<int>(key));
    case OptionType::str:
        return SetOption(key, appConfig.Get<std::string>(key));
    case OptionType::single:
        return SetOptionFloat(key, appConfig.Get<float>(key));
    }
}

} // namespace Palomir
