#pragma once

#include "Base/Objects/Object.h"
#include "Base/Text/Format.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// Where the project's content lies. A scene id is any value, written as `Format` writes it.
class PmrConstPath
{
public:
    using SceneId = const FormatArgument&;

    static constexpr std::string_view PrefsFileExtension = ".txt";
    static constexpr std::string_view SceneGridMapDataPath = "/SceneGridMap";
    static constexpr std::string_view GroundTypeAssetsPath =
        "Assets/GameAssets/ArtWorks/MapConfig/GroundEffectAssets/Editor";
    static constexpr std::string_view ArtWorkScenePath = "Assets/GameAssets/ArtWorks/Scenes";
    static constexpr std::string_view DesignerPath = "Assets/GameAssets/Designer";
    static constexpr std::string_view DesignerSceneMapPath = "Assets/GameAssets/Designer/Scenes";
    static constexpr std::string_view OutputSceneMapPath = "Assets/GameAssets/Prefabs/SceneMap";

    static constexpr std::string_view SectProduce =
        "Assets/GameAssets/Prefabs/UI/Windows/RefineDanRoom/Atlas/RefineDanRoom_PAK/spe_ldf_jdt_3";
    static constexpr std::string_view SectGather =
        "Assets/GameAssets/Prefabs/UI/Windows/Sect/Atlas/Sect_PAK/icon_zm_xiezhu_1";
    static constexpr std::string_view SectCapacitSize =
        "Assets/GameAssets/Prefabs/UI/Windows/Sect/Atlas/Sect_PAK/icon_zmsj_daojishi_1";
    static constexpr std::string_view SectLimit =
        "Assets/GameAssets/Prefabs/UI/Windows/Sect/Atlas/Sect_PAK/cmk_ty_tishi_01";
    static constexpr std::string_view SectHero =
        "Assets/GameAssets/Prefabs/UI/Windows/Privilege/Atlas/MoonCard_PAK/spe_ykwzzs_1";
    static constexpr std::string_view SectLevel = SectCapacitSize;
    static constexpr std::string_view SectBuildLevel = SectCapacitSize;

    /// The editor tools set these; they are empty at first.
    static std::string& HotfixScriptPath();
    static std::string& HotfixEditorPath();
    static std::string& ProjectHotfixScriptPath();
    static std::string& ProjectHotfixEmunCfgMapPath();
    static std::string& ProjectHotfixLanguageCfgMapPath();
    static std::string& ProjectHotfixEditorPath();

    static std::string GetSceneGridMapDataPath(SceneId sceneId);

    /// A scene map's folder, and the two below it.
    static std::string GetOutputSceneMapPath(SceneId sceneId);
    static std::string GetOutputSceneMapLoadAssetsPath(SceneId sceneId);
    static std::string GetOutputSceneMapDataPath(SceneId sceneId);

    /// The name of one of a scene map's files, with a "/" in front.
    static std::string GetSceneFilePrefix(SceneId sceneId, std::string_view postfix, std::string_view fileExt);

    /// A scene map's files.
    static std::string GetOutputSceneMapFile(SceneId sceneId);
    static std::string GetSceneGroundEffectAssetPath(SceneId sceneId);
    static std::string GetOutputSceneMapDataSettings(SceneId sceneId);
    static std::string GetOutputSceneMapLoadAssetsPath(SceneId sceneId, std::string_view type);
    static std::string GetOutputSceneMapTemplateAssetsPath(SceneId sceneId, std::string_view type);
    static std::string GetSceneMapNavConfigPath(SceneId sceneId);
    static std::string GetSceneMapSceneMapTriggerRectConfigPath(SceneId sceneId);
    static std::string GetSceneMapConfigPath(SceneId sceneId);
};

} // namespace Palomir
