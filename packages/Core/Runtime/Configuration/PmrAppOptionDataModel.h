#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Configuration/PmrAppConfig.h"
#include "Core/Runtime/Singletons/Singleton.h"

#include <string>
#include <string_view>

namespace Palomir
{

class PmrAppOptionDataModel;

/// Registers a set of options.
class IPmrAppOptionDataModelRegister : public virtual Object
{
public:
    virtual void Register(const Ref<PmrAppOptionDataModel>& dataModel) = 0;
};

/// The typed options of the application, which take their first values from its configuration. Each type has keys of
/// its own. Setting or reading an unregistered key logs a warning, and reads as the zero value.
class PmrAppOptionDataModel : public Singleton<PmrAppOptionDataModel>
{
public:
    template <class T>
    class AppOption final : public virtual Object
    {
    public:
        using getOptionDelegate = Func<T()>;

        explicit AppOption(Action<T> onSet = nullptr, getOptionDelegate onGet = nullptr)
            : setOptionCallback(std::move(onSet)), getOptionCallback(std::move(onGet))
        {
        }

        Action<T> setOptionCallback;         ///< Called before `cacheValue` changes.
        getOptionDelegate getOptionCallback; ///< When set, it answers every read.
        T cacheValue{};                      ///< The value set last.
    };

    enum class OptionType
    {
        boolean = 0,
        int32 = 1,
        str = 2,
        single = 3,
    };

    /// Each replaces the key's option of that type, and makes that the type which `InitOption` reads the key as.
    void RegOption(const std::string& key, Ref<AppOption<bool>> option);
    void RegOption(const std::string& key, Ref<AppOption<int>> option);
    void RegOption(const std::string& key, Ref<AppOption<std::string>> option);
    void RegOption(const std::string& key, Ref<AppOption<float>> option);

    void SetOption(std::string_view key, bool value);
    void SetOption(std::string_view key, int value);
    void SetOption(std::string_view key, std::string_view value);
    /// Keeps a literal from being taken for a `bool`.
    void SetOption(std::string_view key, const char* value) { SetOption(key, std::string_view(value)); }
    void SetOptionFloat(std::string_view key, float value);

    bool GetOptionBool(std::string_view key) const;
    int GetOptionInt(std::string_view key) const;
    std::string GetOptionString(std::string_view key) const;
    float GetOptionFloat(std::string_view key) const;

    /// Lets the register, if any, add its options; then sets every option that the configuration has a value for. A
    /// value that fails is logged, and the others are still set.
    void InitOption(const Ref<PmrAppConfig>& appConfig, const Ref<IPmrAppOptionDataModelRegister>& dataModelRegister);

private:
    template <class T>
    using Options = HashMap<std::string, Ref<AppOption<T>>>;

    void SetFromConfig(const PmrAppConfig& appConfig, const std::string& key, OptionType type);

    Options<bool> s_boolOptions;
    Options<int> s_intOptions;
    Options<float> s_floatOptions;
    Options<std::string> s_stringOptions;
    HashMap<std::string, OptionType> s_OptionType;
};

} // namespace Palomir
