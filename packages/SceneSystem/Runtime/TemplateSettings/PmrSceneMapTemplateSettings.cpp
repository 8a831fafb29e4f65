/*
 * Stores the template lists of a map and the asset handles loaded for it. `AddAssetHandle`
 * collects handles and `ReleaseLoadedHandles` lets them go; destruction takes the same path, so
 * after an earlier release it handles only what was added since. The setters replace a whole list
 * and do not touch the handles.
 */
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettings.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(RuntimeAsset)
{
    PMR_FIELD(assetPath);
    PMR_FIELD(tag);
    PMR_FIELD(autoLoad);
}

// `m_LoadedHandles` is not listed: it is filled at run time by `AddAssetHandle`.
PMR_REFLECT(PmrSceneMapTemplateSettings, SettingsAsset)
{
    PMR_FIELD(m_RuntimeDependencySceneObjectPaths);
    PMR_FIELD(m_EngineObjectReferences);
    PMR_FIELD(m_DesigerTemplates);
    PMR_FIELD(m_JsonAsssets);
    PMR_FIELD(m_TextAsssets);
}

PMR_REFLECT(PmrMainSceneMapTemplateSettings, PmrSceneMapTemplateSettings)
{
    PMR_FIELD(autoLoadGroundAsset);
    PMR_FIELD(groundAssetPath);
    PMR_FIELD(cameraDistance);
    PMR_FIELD(cameraTargetPos);
    PMR_FIELD(OpenWarriorData);
    PMR_FIELD(playerAPos);
    PMR_FIELD(teamAPosAry);
    PMR_FIELD(playerBPos);
    PMR_FIELD(teamBPosAry);
}

void PmrSceneMapTemplateSettings::setRuntimeDependencySceneObjectPath(std::vector<RuntimeAsset> paths)
{
    m_RuntimeDependencySceneObjectPaths = std::move(paths);
}

void PmrSceneMapTemplateSettings::setEngineObjectReferences(std::vector<PmrEngineObjectReference> references)
{
    m_EngineObjectReferences = std::move(references);
}

void PmrSceneMapTemplateSettings::setDesigerTemplates(std::vector<PmrEngineSceneObjectReference> templates)
{
    m_DesigerTemplates = std::move(templates);
}

void PmrSceneMapTemplateSettings::setJsonAsssets(std::vector<Ref<PmrTypeIdJsonData>> assets)
{
    m_JsonAsssets = std::move(assets);
}

void PmrSceneMapTemplateSettings::setTextAsssets(std::vector<Ref<TextAsset>> assets)
{
    m_TextAsssets = std::move(assets);
}

void PmrSceneMapTemplateSettings::AddAssetHandle(const Ref<AssetHandle>& handle)
{
    // Nothing looks for duplicates: a handle added twice gets two holders, and each of them is
    // released.
    m_LoadedHandles.push_back(New<AssetHandleHolder>(handle));
}

void PmrSceneMapTemplateSettings::ReleaseLoadedHandles()
{
    // The member is emptied before the first release. A handle added while the loop runs goes into
    // the new list without disturbing the iteration, and a second call finds nothing to release
    // twice.
    for (const Ref<AssetHandleHolder>& holder : std::exchange(m_LoadedHandles, {}))
    {
        holder->Release();
    }
}

void PmrSceneMapTemplateSettings::OnDestroy()
{
    ReleaseLoadedHandles();
}

} // namespace Palomir
