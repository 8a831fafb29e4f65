// Takes any bytes for the entry service's reply, as far as the launcher goes with them before it asks a server.

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Core/Runtime/Configuration/PmrAppConfig.h"
#include "Framework/Runtime/GameLauncher/EntryURLHelper.h"

using namespace Palomir;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto members = EntryURLHelper::ParseReply(DecodeTextFile({data, size}));
    if (!members)
    {
        return 0;
    }
    const auto config = PmrAppConfig::Load("entryUrl:http://localhost", ':');
    config->SetDict(*members);
    PmrAppConfig::setGlobal(config);

    try
    {
        EntryURLHelper::GetEntryURL();
        const std::string parameters = config->GetString("AssetPackageInitializePackageParameters");
        AssetPackageInterface::SetAssetPackageInitializePackageParameters(parameters)->playModeEnum();
    }
    catch (const Error&)
    {
        // A value that does not convert: the step that reads it reports that.
    }
    return 0;
}
