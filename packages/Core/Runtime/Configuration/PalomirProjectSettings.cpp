#include "Core/Runtime/Configuration/PalomirProjectSettings.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PalomirProjectSettings)
{
    PMR_FIELD(HotfixScriptPath);
    PMR_FIELD(HotfixEditorPath);
    PMR_FIELD(ProjectHotfixScriptPath);
    PMR_FIELD(ProjectHotfixEditorPath);
    PMR_FIELD(ProjectHotfixEmunCfgMapPath);
    PMR_FIELD(ProjectHotfixLanguageCfgMapPath);
}

} // namespace Palomir
