#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Reflection/Value.h"
#include "Core/Runtime/Configuration/PmrAppConfig.h"
#include "Engine/Application/Application.h"
#include "Engine/Objects/Asset.h"
#include "FileSystem/Runtime/Files/FileProcessor.h"

namespace Palomir
{

/// What the update steps tell each other.
class PmrApplicationContextUpdateStateData final : public virtual Object
{
public:
    bool disableUpdate = false; ///< Skips the entry request and the version request.
    std::string packageName;
    std::string packageVersion; ///< Empty while updates are disabled.
};

/// The settings of the launcher, and the state that its steps share. The launcher scene assigns it.
class PmrProcedureGraphContext : public SettingsAsset
{
public:
    /// The live table of `appConfig`; null while there is none.
    PropertiesReader::Properties* appConfigProperties() const;
    RuntimePlatform runtimePlatform() const { return Application::platform(); }
    /// For the game's own use.
    HashMap<std::string, Value>& sharedVariable() { return m_SharedVariable; }

    Ref<IFileProcessor> fileProcessor; ///< Transforms the packed configuration's name and content.
    std::string appConfigFileName = "AppConfig.json";
    bool loadAppConfigFromStreamingAssetsPath = true; ///< When false, only the overriding file is read.
    Ref<PmrAppConfig> appConfig;
    Ref<PmrApplicationContextUpdateStateData> updateStateData = New<PmrApplicationContextUpdateStateData>();

private:
    HashMap<std::string, Value> m_SharedVariable;
};

} // namespace Palomir
