#include "Framework/Runtime/GameLauncher/PmrProcedureGraphContext.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrProcedureGraphContext, SettingsAsset)
{
    PMR_FIELD(appConfigFileName);
    PMR_FIELD(loadAppConfigFromStreamingAssetsPath);
}

PropertiesReader::Properties* PmrProcedureGraphContext::appConfigProperties() const
{
    return appConfig ? &appConfig->AllProperties() : nullptr;
}

} // namespace Palomir
