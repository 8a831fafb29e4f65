#include "Framework/Runtime/GameLauncher/AssetPackageInitializers/AssetPackageInitializers.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Errors.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"
#include "Framework/Runtime/GameLauncher/EntryURLHelper.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

namespace
{

using Texts = GameLauncherLanguageHelper;

constexpr int k_DefaultManifestRetryCount = 6;

constexpr std::string_view k_ParametersKey = "AssetPackageInitializePackageParameters";

/// A configuration file cannot hold double quotes, so there the JSON is written with single ones.
std::string GetParametersJson(const PmrAppConfig& config)
{
    const std::string text = config.GetString(k_ParametersKey);
    return Contains(text, "\"") ? text : Replace(text, '\'', '"');
}

/// A mistake in the parameters names the configuration key that holds them.
Ref<AssetPackageInitializePackageParameters> ReadParameters(const std::string& json)
{
    try
    {
        const auto parameters = AssetPackageInterface::SetAssetPackageInitializePackageParameters(json);
        parameters->playModeEnum();
        return parameters;
    }
    catch (const FormatError& error)
    {
        const std::string_view hint = Contains(json, "'")
                                          ? " (its double quotes keep the single ones from being read as "
                                            "JSON's; write the JSON with single quotes only)"
                                          : "";
        throw FormatError(
            Format("The configuration value \"{0}\" is wrong{1}: {2}", k_ParametersKey, hint, error.what()));
    }
}

} // namespace

Routine AssetPackageInitializePackage::RequestRoutine()
{
    const std::string json = GetParametersJson(*context->appConfig);
    const auto parameters = ReadParameters(json);
    context->updateStateData->packageName = parameters->packageName;
    AssetPackageInterface::Initialize(parameters->operationSystemMaxTimeSlice);
    AssetPackageInterface::SetDefaultPackage(parameters->packageName);

    if (const auto operation = AssetPackageInterface::GetInitializePackageAsyncOperation())
    {
        co_await operation;
        Adopt(*operation);
    }
    else
    {
        success = AssetPackageInterface::currentPackage()->initializeStatus() == OperationStatus::Succeed;
        error = success ? "" : Format("The launcher cannot initialise a package in {0}", parameters->playMode);
    }
    if (success)
    {
        AssetPackageInterface::isReady = true;
    }
    else if (IsBlank(json))
    {
        error = Format("The configuration has no \"{0}\", so the play mode is {1}, which only an editor has: {2}",
                       k_ParametersKey, parameters->playMode, error);
    }
}

Routine AssetPackageGetPackageUpdateVersion::RequestRoutine()
{
    if (context->updateStateData->disableUpdate)
    {
        success = true;
    }
    else if (AssetPackageInterface::initializePackageParameters()->playModeEnum() >
             AssetPackagePlayMode::OfflinePlayMode)
    {
        co_await ReadConfiguredVersion();
    }
    else
    {
        co_await RequestPackageVersion();
    }
}

Routine AssetPackageGetPackageUpdateVersion::ReadConfiguredVersion()
{
    SetVersion(context->appConfig->GetString("cdnVersion"));
    co_await NextFrame();
    success = !context->updateStateData->packageVersion.empty();
    if (!success)
    {
        error = Texts::Get(Texts::k_VersionRequestFailed) + ":" + EntryURLHelper::GetEntryURL();
    }
}

Routine AssetPackageGetPackageUpdateVersion::RequestPackageVersion()
{
    const auto package = AssetPackages::GetPackage(context->updateStateData->packageName);
    const auto operation = package->RequestPackageVersionAsync(true, k_TimeoutSeconds);
    co_await operation;
    Adopt(*operation);
    if (success)
    {
        SetVersion(operation->packageVersion());
    }
}

void AssetPackageGetPackageUpdateVersion::SetVersion(std::string version) const
{
    EngineLog::Warning("[UpdatePackageInitializer].UpdaterPackageUpdateVersion : " + version);
    context->updateStateData->packageVersion = std::move(version);
}

AssetPackageUpdatePackageManifest::AssetPackageUpdatePackageManifest()
    : m_MaxRetryCount(PmrAppConfig::global()->GetInt("AssetPackageRetryCount", k_DefaultManifestRetryCount))
{
}

Routine AssetPackageUpdatePackageManifest::RequestRoutine()
{
    const auto state = context->updateStateData;
    PmrDebug::LogWarningFormat("UpdaterPackageUpdatePackageManifest RequestCoroutine {0},{1}", state->packageName,
                               state->packageVersion);
    const auto package = AssetPackages::GetPackage(state->packageName);
    const auto operation = package->UpdatePackageManifestAsync(state->packageVersion, k_TimeoutSeconds);
    co_await operation;
    Adopt(*operation);
}

void AssetPackageUpdatePackageManifest::OnRequestFinished()
{
    if (success)
    {
        EngineLog::Warning("[UpdatePackageInitializer].UpdaterPackageUpdatePackageManifest : Succeed");
    }
    else
    {
        OnRequestError();
    }
}

void AssetPackageUpdatePackageManifest::OnRequestError()
{
    if (!NetworkHelper::HasNetwork())
    {
        ShowNotNetworkDialog();
    }
    else if (++m_RetryCount <= m_MaxRetryCount)
    {
        RequestRetry();
    }
    else
    {
        m_RetryCount = 0;
        ErrorHandling();
    }
}

} // namespace Palomir
