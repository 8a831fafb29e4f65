#pragma once

#include "AssetPackage/Handles.h"
#include "SceneSystem/Runtime/SceneLoad/ISceneLoadProcedureContext.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettingsBehaviour.h"

namespace Palomir
{

/// Implemented by a component on a dependency template, which is told of the load once its clone stands under the map.
class IRuntimeSceneMapDependencySceneObjectBehaviour : public virtual Object
{
public:
    virtual void OnLoad(const Ref<ISceneLoadProcedureContext>& context) = 0;
};

/// What the two template-settings procedures share: cloning the designer templates and starting the dependency
/// loads, whose completions may arrive after the whole load has ended. Each completion holds the procedure and its
/// context; when the parent the clone was meant for is gone by then, no clone is made and the handle is released.
class SceneMapTemplateSettingsProcedureBase : public SceneLoadProcedureAbstract
{
    PMR_DESCRIBED;

public:
    void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>&) override {}
    void OnAfterLoad(const Ref<ISceneLoadProcedureContext>&) override {}

    /// The message of the error, and of the failure raised, when no map behaviour is loaded.
    static constexpr const char* k_MissingMapMessage = "Can not find SceneMapSettingCollectionBehaviour";

protected:
    /// The main map behaviour; with none, sets the error and raises `FileNotFoundError` with it.
    Ref<PmrRuntimeSceneMapBehaviour> RequireMapBehaviour(const ISceneLoadProcedureContext& context);
    /// Clones every designer template whose mode is Auto under the parent, keeping its world placement.
    static void InstantiateTemplates(const PmrSceneMapTemplateSettings& settings, const Ref<Transform>& parent);
    /// Starts the load of every dependency marked `autoLoad`, without waiting.
    void LoadRuntimeDependencySceneObjects(const PmrSceneMapTemplateSettings& settings);
    /// Where the dependency clones go; empty once that is gone.
    virtual Ref<Transform> dependencyParent() const = 0;

    void OnRuntimeDependencySceneObjectLoaded(const Ref<AssetHandle>& handle);

    Ref<ISceneLoadProcedureContext> m_CurrentContext;
};

/// Brings up the loaded map: finds its root behaviour, runs its scene-render listeners, clones its designer templates,
/// waits a frame, and starts the dependency templates and the ground-effect asset without waiting for them.
class LoadMainSceneMapTemplateSettingsProcedure : public SceneMapTemplateSettingsProcedureBase
{
    PMR_DESCRIBED;

public:
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override;

protected:
    Ref<Transform> dependencyParent() const override;

private:
    Routine LoadTerrainMapSettings(Ref<PmrRuntimeSceneMapBehaviour> behaviour);
    /// Clones the main settings' designer templates, waits a frame and starts the dependency and ground loads; nothing
    /// for a map without main settings.
    Routine LoadRuntimeSceneMapSettings(Ref<PmrRuntimeSceneMapBehaviour> behaviour);
    void LoadGroundAsset(const Ref<PmrMainSceneMapTemplateSettings>& settings);
    static void OnSceneGroundEffectAssetLoaded(const Ref<AssetHandle>& handle);

    Weak<PmrRuntimeSceneMapBehaviour> m_RuntimeSceneMapBehaviour;
};

/// Loads an extra template-settings asset under the map, on a holder object named after the settings file, and
/// brings it up as the main procedure does (no ground asset). An asset that does not load as template settings stops
/// the load with an error and leaves no holder behind.
class LoadSceneMapTemplateSettingsProcedure : public SceneMapTemplateSettingsProcedureBase
{
    PMR_DESCRIBED;

public:
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override;

    /// The holder made by the last run; empty before and once it is destroyed.
    Ref<PmrSceneMapTemplateSettingsBehaviour> currentSettingsBehaviour() const
    {
        return m_CurrentSettingsBehaviour.Lock();
    }

protected:
    Ref<Transform> dependencyParent() const override;

private:
    Weak<PmrSceneMapTemplateSettingsBehaviour> m_CurrentSettingsBehaviour;
};

} // namespace Palomir
