#include "Core/Runtime/Configuration/PmrConstPath.h"

#include "Core/Runtime/Configuration/PalomirProjectSettings.h"

namespace Palomir
{

namespace
{

constexpr std::string_view SceneGridMapDataFormatPath = "/SceneGridMap/SceneGridMap_{0}.bytes";

/// The same six paths as the project's settings, but a set of their own.
PalomirProjectSettings& EditorPaths()
{
    return Immortal<PalomirProjectSettings, PmrConstPath>();
}

std::string DataFile(PmrConstPath::SceneId sceneId, std::string_view stem)
{
    return Format("{0}/{1}_{2}.bytes", PmrConstPath::GetOutputSceneMapDataPath(sceneId), stem, sceneId);
}

} // namespace

std::string& PmrConstPath::HotfixScriptPath()
{
    return EditorPaths().HotfixScriptPath;
}

std::string& PmrConstPath::HotfixEditorPath()
{
    return EditorPaths().HotfixEditorPath;
}

std::string& PmrConstPath::ProjectHotfixScriptPath()
{
    return EditorPaths().ProjectHotfixScriptPath;
}

std::string& PmrConstPath::ProjectHotfixEmunCfgMapPath()
{
    return EditorPaths().ProjectHotfixEmunCfgMapPath;
}

std::string& PmrConstPath::ProjectHotfixLanguageCfgMapPath()
{
    return EditorPaths().ProjectHotfixLanguageCfgMapPath;
}

std::string& PmrConstPath::ProjectHotfixEditorPath()
{
    return EditorPaths().ProjectHotfixEditorPath;
}

std::string PmrConstPath::GetSceneGridMapDataPath(SceneId sceneId)
{
    return Format(SceneGridMapDataFormatPath, sceneId);
}

std::string PmrConstPath::GetOutputSceneMapPath(SceneId sceneId)
{
    return Format("{0}/{1}", OutputSceneMapPath, sceneId);
}

std::string PmrConstPath::GetOutputSceneMapLoadAssetsPath(SceneId sceneId)
{
    return GetOutputSceneMapPath(sceneId) + "/LoadAssets";
}

std::string PmrConstPath::GetOutputSceneMapDataPath(SceneId sceneId)
{
    return GetOutputSceneMapPath(sceneId) + "/Data";
}

std::string PmrConstPath::GetSceneFilePrefix(SceneId sceneId, std::string_view postfix, std::string_view fileExt)
{
    return Format("/scenemap_{0}_{1}{2}", sceneId, postfix, fileExt);
}

std::string PmrConstPath::GetOutputSceneMapFile(SceneId sceneId)
{
    return Format("{0}/scenemap_{1}.scene", GetOutputSceneMapPath(sceneId), sceneId);
}

std::string PmrConstPath::GetSceneGroundEffectAssetPath(SceneId sceneId)
{
    return GetOutputSceneMapLoadAssetsPath(sceneId) + GetSceneFilePrefix(sceneId, "groundEffect", ".asset");
}

std::string PmrConstPath::GetOutputSceneMapDataSettings(SceneId sceneId)
{
    return GetOutputSceneMapDataPath(sceneId) + GetSceneFilePrefix(sceneId, "settings", ".asset");
}

std::string PmrConstPath::GetOutputSceneMapLoadAssetsPath(SceneId sceneId, std::string_view type)
{
    return GetOutputSceneMapLoadAssetsPath(sceneId) + GetSceneFilePrefix(sceneId, type, ".prefab");
}

std::string PmrConstPath::GetOutputSceneMapTemplateAssetsPath(SceneId sceneId, std::string_view type)
{
    return GetOutputSceneMapPath(sceneId) + "/PrefabAssets" + GetSceneFilePrefix(sceneId, type, ".prefab");
}

std::string PmrConstPath::GetSceneMapNavConfigPath(SceneId sceneId)
{
    return DataFile(sceneId, "SceneMapNavConfig");
}

std::string PmrConstPath::GetSceneMapSceneMapTriggerRectConfigPath(SceneId sceneId)
{
    return DataFile(sceneId, "SceneMapTriggerRectConfig");
}

std::string PmrConstPath::GetSceneMapConfigPath(SceneId sceneId)
{
    return DataFile(sceneId, "SceneMapConfig");
}

} // namespace Palomir
