#pragma once

#include "Core/Runtime/Configuration/PropertiesReader.h"

namespace Palomir
{

/// The application's configuration. Instances come from `Load` and `LoadFormFile`.
class PmrAppConfig : public PropertiesReader
{
protected:
    /// Keeps the constructors, which `New` needs public, to this class and its subclasses.
    struct Protected
    {
        explicit Protected() = default;
    };

public:
    explicit PmrAppConfig(Protected, std::string_view text = {}, char split = ':') : PropertiesReader(text, split) {}

    /// Empty until the launcher has read the configuration.
    static const Ref<PmrAppConfig>& global();
    static void setGlobal(Ref<PmrAppConfig> config);

    /// Raises `DuplicateKeyError`.
    static Ref<PmrAppConfig> Load(std::string_view config, char split);
    /// Raises `FileNotFoundError` too.
    static Ref<PmrAppConfig> LoadFormFile(std::string_view filePath, char split);
};

} // namespace Palomir
