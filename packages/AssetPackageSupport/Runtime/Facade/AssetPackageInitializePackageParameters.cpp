/*
 * Turns a start-up record, read from JSON or left at its defaults, into a checked play mode and
 * the server folders for the running platform. The mode stays text and is parsed at each request,
 * so a bad name surfaces only then, not when the record is read. The folders are also built anew
 * each time, so they follow edits made to the fields.
 */
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInitializePackageParameters.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Strings.h"

namespace Palomir
{

PMR_REFLECT(AssetPackageInitializePackageParameters)
{
    PMR_FIELD(playMode);
    PMR_FIELD(waitBeforeInitPackage);
    PMR_FIELD(packageName);
    PMR_FIELD(hostServerIP);
    PMR_FIELD(fallbackHostServerIP);
    PMR_FIELD(appVersion);
    PMR_FIELD(progressInterval);
    PMR_FIELD(operationSystemMaxTimeSlice);
    PMR_FIELD(builtinPackageVersion);
}

AssetPackageInitializePackageParameters::AssetPackageInitializePackageParameters()
    : packageName(AssetPackageInterface::DefaultPackage)
{
}

AssetPackagePlayMode AssetPackageInitializePackageParameters::playModeEnum() const
{
    const std::optional<AssetPackagePlayMode> mode = TryParseEnum<AssetPackagePlayMode>(playMode);
    if (!mode)
    {
        throw FormatError(Format("'{0}' is not an asset-package play mode.", playMode));
    }
    return *mode;
}

std::string AssetPackageInitializePackageParameters::GetHostServerURL() const
{
    // The host must come without a closing slash, since one is added here: on Android, `base`
    // becomes `base/Android`.
    return hostServerIP + "/" + AssetPackageInterface::GetPlatformName();
}

std::string AssetPackageInitializePackageParameters::GetFallbackHostServerURL() const
{
    // Without a host there is no fallback: the folder alone would be read as a local path.
    if (IsBlank(fallbackHostServerIP))
    {
        return {};
    }
    return fallbackHostServerIP + "/" + AssetPackageInterface::GetPlatformName();
}

} // namespace Palomir
