#pragma once

#include "Base/Objects/Lifetime.h"

#include <string>

namespace Palomir
{

/// Where a project keeps its hot-update sources. The editor tools fill it; a player never reads it.
struct PalomirProjectSettings
{
    static PalomirProjectSettings& global() { return Immortal<PalomirProjectSettings>(); }

    std::string HotfixScriptPath;
    std::string HotfixEditorPath;
    std::string ProjectHotfixScriptPath;
    std::string ProjectHotfixEditorPath;
    std::string ProjectHotfixEmunCfgMapPath;
    std::string ProjectHotfixLanguageCfgMapPath;
};

} // namespace Palomir
