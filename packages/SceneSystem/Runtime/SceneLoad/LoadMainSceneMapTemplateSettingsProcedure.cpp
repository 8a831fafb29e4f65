/*
 * Brings a loaded map to life from template settings, either those the map behaviour carries or an
 * extra settings asset loaded under the map. Both routes find the map behaviour, clone the
 * automatic templates, wait a frame and then start background loads that they do not wait for.
 * Such a load may complete after the routine has ended, so its callback keeps the procedure alive
 * and asks `dependencyParent()` for the parent, which is held weakly. The context and that weak
 * reference must therefore be stored before the first load starts.
 */
#include "SceneSystem/Runtime/SceneLoad/LoadMainSceneMapTemplateSettingsProcedure.h"

#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "AssetPackageSupport/Runtime/Handles/AssetPackageExtends.h"
#include "Base/Errors.h"
#include "Base/IO/Path.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/MapEvent/IGroundEffectService.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/Utils/PendingAssetHandle.h"

namespace Palomir
{

PMR_REFLECT(SceneMapTemplateSettingsProcedureBase, SceneLoadProcedureAbstract)
{
}

PMR_REFLECT(LoadMainSceneMapTemplateSettingsProcedure, SceneMapTemplateSettingsProcedureBase)
{
}

PMR_REFLECT(LoadSceneMapTemplateSettingsProcedure, SceneMapTemplateSettingsProcedureBase)
{
}

namespace
{

/// Dependency templates and the ground asset load behind everything else.
constexpr std::uint32_t k_BackgroundPriority = 0;

} // namespace

Ref<PmrRuntimeSceneMapBehaviour>
SceneMapTemplateSettingsProcedureBase::RequireMapBehaviour(const ISceneLoadProcedureContext& context)
{
    Ref<PmrRuntimeSceneMapBehaviour> behaviour = SceneSystemLocator::GetMainRuntimeSceneMapBehaviour();
    if (!behaviour)
    {
        // The error is stored first because the exception takes its text from `error()`. Callers
        // need no null test, since control does not come back to them without a behaviour.
        setError(SceneLoadProcedureUtils::FormatError(this, k_MissingMapMessage, context));
        throw FileNotFoundError(error());
    }
    return behaviour;
}

void SceneMapTemplateSettingsProcedureBase::InstantiateTemplates(const PmrSceneMapTemplateSettings& settings,
                                                                 const Ref<Transform>& parent)
{
    for (const PmrEngineSceneObjectReference& reference : settings.desigerTemplates())
    {
        // Other modes are passed over silently: with Auto on the first and third of three
        // references, two clones are made, in list order.
        if (reference.instantiateMode() == InstantiateMode::Auto)
        {
            CloneUtility::CloneSceneObject(reference.engineSceneObject(), parent, true);
        }
    }
}

void SceneMapTemplateSettingsProcedureBase::LoadRuntimeDependencySceneObjects(
    const PmrSceneMapTemplateSettings& settings)
{
    // Each callback copies this reference, so the procedure lives until its last dependency has
    // completed, even if the loader has dropped its list by then.
    const Ref<SceneMapTemplateSettingsProcedureBase> self(this);
    for (const RuntimeAsset& dependency : settings.runtimeDependencySceneObjectPath())
    {
        if (!dependency.autoLoad)
        {
            continue;
        }
        const Ref<AssetHandle> handle =
            AssetPackageInterface::LoadAssetAsync<SceneObject>(dependency.assetPath, k_BackgroundPriority);
        // Set before the callback is attached, so the flag already holds whenever the completion
        // comes.
        handle->callbackOnlyOnce = true;
        handle->OnCompleted(
            [self](const Ref<AssetHandle>& loaded) { self->OnRuntimeDependencySceneObjectLoaded(loaded); });
    }
}

void SceneMapTemplateSettingsProcedureBase::OnRuntimeDependencySceneObjectLoaded(const Ref<AssetHandle>& handle)
{
    // Asked for at completion and not captured when the load began, because the map or the holder
    // may have been destroyed in between.
    const Ref<Transform> parent = dependencyParent();
    if (!parent || !handle->hasSucceeded())
    {
        // Two cases lead here, and only a failed load is logged. A dependency that loaded well but
        // lost its parent is released without a message, since unloading a map early is no error.
        if (!handle->hasSucceeded())
        {
            PmrDebug::LogError(
                Format("Can not load the map dependency {0}: {1}", handle->assetPath(), handle->lastError()));
        }
        // No clone is made that could use the asset, so the handle is given back here.
        handle->Release();
        return;
    }
    const Ref<SceneObject> clone = AssetPackageExtends::CloneAssetReferencedSceneObject(handle, parent, false, true);
    // The hook is optional; a template without this component needs nothing more once it is
    // cloned.
    if (const auto hook = clone->GetComponent<IRuntimeSceneMapDependencySceneObjectBehaviour>())
    {
        // Read when the load completes, not when it was started, so this is the context of the
        // procedure's latest run.
        hook->OnLoad(m_CurrentContext);
    }
}

Routine LoadMainSceneMapTemplateSettingsProcedure::OnLoadAsync(Ref<ISceneLoadProcedureContext> context)
{
    // The context and the weak behaviour reference are stored before the waits below, because late
    // dependency completions read both.
    m_CurrentContext = context;
    const Ref<PmrRuntimeSceneMapBehaviour> behaviour = RequireMapBehaviour(*context);
    context->setRuntimeSceneMapBehaviour(behaviour);
    m_RuntimeSceneMapBehaviour = behaviour;

    // The terrain settings finish their own work before any designer template is cloned.
    co_await LoadTerrainMapSettings(behaviour);
    co_await LoadRuntimeSceneMapSettings(behaviour);
}

Routine
LoadMainSceneMapTemplateSettingsProcedure::LoadRuntimeSceneMapSettings(Ref<PmrRuntimeSceneMapBehaviour> behaviour)
{
    const Ref<PmrMainSceneMapTemplateSettings> settings = behaviour->mainSceneMapTemplateSettings();
    if (!settings)
    {
        co_return;
    }
    InstantiateTemplates(*settings, behaviour->transform());
    // The cloning above is done at once; this wait moves the start of the loads to a later frame.
    co_await NextFrame();
    LoadRuntimeDependencySceneObjects(*settings);
    LoadGroundAsset(settings);
}

Routine LoadMainSceneMapTemplateSettingsProcedure::LoadTerrainMapSettings(Ref<PmrRuntimeSceneMapBehaviour> behaviour)
{
    if (const Ref<SceneSystem::TerrainSupport::TerrainMapSettings> mapSettings = behaviour->mapSettings())
    {
        co_await mapSettings->AfterSceneLoaded(true);
    }
}

void LoadMainSceneMapTemplateSettingsProcedure::LoadGroundAsset(const Ref<PmrMainSceneMapTemplateSettings>& settings)
{
    // Both the switch and a path are needed. When either is missing, the ground-effect service
    // already installed stays in place.
    if (!settings->autoLoadGroundAsset || settings->groundAssetPath.empty())
    {
        return;
    }
    const Ref<AssetHandle> handle =
        AssetPackageInterface::LoadAssetAsync<SceneGroundEffectAsset>(settings->groundAssetPath, k_BackgroundPriority);
    handle->callbackOnlyOnce = true;
    // A static callback that holds no procedure: its result goes to the service locator, not under
    // a parent that could be gone.
    handle->OnCompleted(&LoadMainSceneMapTemplateSettingsProcedure::OnSceneGroundEffectAssetLoaded);
    settings->AddAssetHandle(handle);
}

void LoadMainSceneMapTemplateSettingsProcedure::OnSceneGroundEffectAssetLoaded(const Ref<AssetHandle>& handle)
{
    // A failed load installs a service without data, which finds no effect anywhere.
    SceneSystemLocator::SetService(Ref<IGroundEffectService>(
        New<RuntimeSceneGroundEffectService>(handle->GetAssetObject<SceneGroundEffectAsset>())));
}

Ref<Transform> LoadMainSceneMapTemplateSettingsProcedure::dependencyParent() const
{
    const Ref<PmrRuntimeSceneMapBehaviour> behaviour = m_RuntimeSceneMapBehaviour.Lock();
    return behaviour ? behaviour->transform() : nullptr;
}

Routine LoadSceneMapTemplateSettingsProcedure::OnLoadAsync(Ref<ISceneLoadProcedureContext> context)
{
    m_CurrentContext = context;
    const Ref<PmrRuntimeSceneMapBehaviour> behaviour = RequireMapBehaviour(*context);

    const std::string path = context->sceneTemplateSettingPath();
    const Ref<SceneObject> holderObject = SceneObject::Create(Path::GetFileNameWithoutExtension(path));
    const Ref<PmrSceneMapTemplateSettingsBehaviour> holder =
        holderObject->AddComponent<PmrSceneMapTemplateSettingsBehaviour>();
    // Stored before the wait, because the checks after it use this weak reference to learn whether
    // the holder is still there.
    m_CurrentSettingsBehaviour = holder;
    holderObject->transform()->SetParent(behaviour->transform(), true);

    // After the wait, each way out of the routine calls `Take()` once, either to release the
    // handle or to pass it to the holder.
    PendingAssetHandle pending(
        AssetPackageInterface::LoadAssetAsync<PmrSceneMapTemplateSettings>(path, k_BackgroundPriority));
    co_await pending.handle();
    const Ref<PmrSceneMapTemplateSettings> settings = pending.handle()->GetAssetObject<PmrSceneMapTemplateSettings>();
    if (!settings)
    {
        // The message is built before the release because `lastError()` is read from the handle.
        setError(SceneLoadProcedureUtils::FormatError(
            this, Format("Can not load PmrSceneMapTemplateSettings {0}", pending.handle()->lastError()), *context));
        pending.Take()->Release();
        // Nothing has been cloned yet, so destroying the holder removes all that this run has put
        // into the scene.
        Destroy(holderObject);
        co_return;
    }
    // A holder destroyed meanwhile (with its map, or unloaded by the game code) takes nothing.
    if (!m_CurrentSettingsBehaviour.Lock())
    {
        // `error()` stays empty here, so a vanished holder ends this step without stopping the
        // load.
        pending.Take()->Release();
        co_return;
    }

    InstantiateTemplates(*settings, holderObject->transform());
    co_await NextFrame();
    LoadRuntimeDependencySceneObjects(*settings);
    // Looked up again because the holder may also be destroyed during the frame wait. The
    // dependency loads just started then find no parent and release their handles.
    if (const Ref<PmrSceneMapTemplateSettingsBehaviour> current = m_CurrentSettingsBehaviour.Lock())
    {
        current->OnLoaded(settings, pending.Take());
    }
    else
    {
        pending.Take()->Release();
    }
}

Ref<Transform> LoadSceneMapTemplateSettingsProcedure::dependencyParent() const
{
    const Ref<PmrSceneMapTemplateSettingsBehaviour> holder = m_CurrentSettingsBehaviour.Lock();
    return holder ? holder->transform() : nullptr;
}

} // namespace Palomir
