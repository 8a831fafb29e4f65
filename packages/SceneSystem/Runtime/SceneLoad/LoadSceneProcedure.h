#pragma once

#include "AssetPackage/Handles.h"
#include "SceneSystem/Runtime/SceneLoad/ISceneLoadProcedureContext.h"

namespace Palomir
{

/// Loads the context's scene through the asset package and stores its handle in the context. A load that fails stops
/// the run with the package's error and the scene's location.
class LoadSceneProcedure : public SceneLoadProcedureAbstract
{
    PMR_DESCRIBED;

public:
    /// The progress of one scene handle.
    class SceneLoadProcedureProgress final : public ISceneLoadProcedureProgress
    {
    public:
        explicit SceneLoadProcedureProgress(Ref<SceneHandle> sceneHandle) : m_SceneHandle(std::move(sceneHandle)) {}

        float progress() const override;

    private:
        Ref<SceneHandle> m_SceneHandle;
    };

    /// The priority of the scene's load among the package's loads.
    static constexpr std::uint32_t k_ScenePriority = 100;

    void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>&) override {}
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override;
    void OnAfterLoad(const Ref<ISceneLoadProcedureContext>&) override {}
};

/// Loads the engine's empty scene, in single mode. It never fails.
class LoadEmptySceneProcedure : public SceneLoadProcedureAbstract
{
    PMR_DESCRIBED;

public:
    void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>&) override {}
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override;
    void OnAfterLoad(const Ref<ISceneLoadProcedureContext>&) override {}
};

/// Not asynchronous, so a loader never runs its routine (which would wait a frame): in a loader's list it does nothing.
class PrepareSceneLoadingProcedure : public SceneLoadProcedureAbstract
{
    PMR_DESCRIBED;

public:
    bool asyncProcedure() const override { return false; }
    void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>&) override {}
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override;
    void OnAfterLoad(const Ref<ISceneLoadProcedureContext>&) override {}
};

} // namespace Palomir
