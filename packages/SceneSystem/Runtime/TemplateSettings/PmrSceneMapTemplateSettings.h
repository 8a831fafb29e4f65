#pragma once

#include "AssetPackage/Handles.h"
#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"
#include "Core/Runtime/JsonData/PmrTypeIdJsonData.h"
#include "Core/Runtime/References/PmrEngineObjectReference.h"
#include "Core/Runtime/References/PmrEngineSceneObjectReference.h"
#include "Engine/Objects/Asset.h"

#include <string>
#include <vector>

namespace Palomir
{

/// A template that a map loads asynchronously beside its scene.
struct RuntimeAsset
{
    std::string assetPath;
    std::string tag;
    bool autoLoad = false; ///< Loaded by the map's template-settings procedures.
};

/// What a map needs beyond its scene, made by the level designers: designer templates cloned at load, dependency
/// templates loaded asynchronously, object references and data for the game code. It keeps the handles loaded on its
/// behalf at run time and releases them when it is destroyed or told to.
class PmrSceneMapTemplateSettings : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    const std::vector<RuntimeAsset>& runtimeDependencySceneObjectPath() const
    {
        return m_RuntimeDependencySceneObjectPaths;
    }
    void setRuntimeDependencySceneObjectPath(std::vector<RuntimeAsset> paths);
    const std::vector<PmrEngineObjectReference>& engineObjectReferences() const { return m_EngineObjectReferences; }
    void setEngineObjectReferences(std::vector<PmrEngineObjectReference> references);
    const std::vector<PmrEngineSceneObjectReference>& desigerTemplates() const { return m_DesigerTemplates; }
    void setDesigerTemplates(std::vector<PmrEngineSceneObjectReference> templates);
    const std::vector<Ref<PmrTypeIdJsonData>>& jsonAsssets() const { return m_JsonAsssets; }
    void setJsonAsssets(std::vector<Ref<PmrTypeIdJsonData>> assets);
    const std::vector<Ref<TextAsset>>& textAsssets() const { return m_TextAsssets; }
    void setTextAsssets(std::vector<Ref<TextAsset>> assets);

    /// Keeps the handle until the settings release their handles.
    void AddAssetHandle(const Ref<AssetHandle>& handle);
    /// Releases every handle kept so far and forgets them.
    void ReleaseLoadedHandles();
    std::size_t loadedHandleCount() const { return m_LoadedHandles.size(); }

protected:
    void OnDestroy() override;

private:
    std::vector<RuntimeAsset> m_RuntimeDependencySceneObjectPaths;
    std::vector<PmrEngineObjectReference> m_EngineObjectReferences;
    std::vector<PmrEngineSceneObjectReference> m_DesigerTemplates;
    std::vector<Ref<PmrTypeIdJsonData>> m_JsonAsssets;
    std::vector<Ref<TextAsset>> m_TextAsssets;
    std::vector<Ref<AssetHandleHolder>> m_LoadedHandles;
};

/// The settings of a main map, which add the ground-effect asset, camera defaults and warrior positions.
class PmrMainSceneMapTemplateSettings : public PmrSceneMapTemplateSettings
{
    PMR_DESCRIBED;

public:
    bool autoLoadGroundAsset = false;
    std::string groundAssetPath;
    float cameraDistance = 0.0f; ///< For the game code.
    Vector3 cameraTargetPos;     ///< For the game code.
    bool OpenWarriorData = false;
    Vector3 playerAPos;
    std::vector<Vector3> teamAPosAry;
    Vector3 playerBPos;
    std::vector<Vector3> teamBPosAry;
};

} // namespace Palomir
