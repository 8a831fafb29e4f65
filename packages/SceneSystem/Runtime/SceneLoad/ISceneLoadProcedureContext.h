/*
 * Holds the state that one scene load passes around: inputs filled in by the game code, results
 * written back by the procedures, and a progress record for a loading screen. The procedures
 * receive the same context, so what an earlier step stores, such as the scene handle or the map
 * behaviour, is there for a later one. The progress record is an object of its own on the context,
 * and the step that loads the scene puts the source of its fractional progress into that record.
 */
#pragma once

#include "AssetPackage/Handles.h"
#include "Base/Callbacks/Delegate.h"
#include "Engine/Scenes/Scene.h"
#include "SceneSystem/Runtime/SceneLoad/ISceneLoadProcedure.h"

#include <boost/unordered/unordered_flat_map.hpp>

namespace Palomir
{

// Declared without its definition, so code that calls into the behaviour returned by
// `runtimeSceneMapBehaviour()` has to include the behaviour's own header.
class PmrRuntimeSceneMapBehaviour;

/// The progress, from 0 to 1, of the part of a load that can report it.
class ISceneLoadProcedureProgress : public virtual Object
{
public:
    virtual float progress() const = 0;
};

/// What a loading screen reads of a load.
class ISceneLoadProcedureContextProgress : public virtual Object
{
public:
    virtual std::int32_t procedureCount() const = 0;
    virtual std::int32_t currentProcedureIndex() const = 0;
    virtual const std::string& currentProcedureName() const = 0;
    // Empty until a procedure supplies one, so a reader tests it before asking for a value.
    virtual const Ref<ISceneLoadProcedureProgress>& sceneLoadProgress() const = 0;
    // The one setter on this interface: `LoadSceneProcedure` reaches the record through the
    // context's `progress()`, which has the interface type.
    virtual void setSceneLoadProgress(Ref<ISceneLoadProcedureProgress> progress) = 0;
    // Carries no verdict on success; a reader that needs one looks at `error()` as well.
    virtual bool isDone() const = 0;
    /// Empty unless the load failed.
    virtual const std::string& error() const = 0;
};

/// The progress record of one run of the main loader; every field can be written.
class SceneLoadProcedureContextProgress final : public ISceneLoadProcedureContextProgress
{
public:
    std::int32_t procedureCount() const override { return m_ProcedureCount; }
    // This setter and those for the index, the name, the done flag and the error exist on the
    // concrete class alone, so code that holds the interface can read these values but not change
    // them.
    void setProcedureCount(std::int32_t count) { m_ProcedureCount = count; }
    std::int32_t currentProcedureIndex() const override { return m_CurrentProcedureIndex; }
    void setCurrentProcedureIndex(std::int32_t index) { m_CurrentProcedureIndex = index; }
    // Returns a reference to the stored string, which the next `setCurrentProcedureName` changes;
    // copy it to keep a name across steps.
    const std::string& currentProcedureName() const override { return m_CurrentProcedureName; }
    void setCurrentProcedureName(std::string name) { m_CurrentProcedureName = std::move(name); }
    const Ref<ISceneLoadProcedureProgress>& sceneLoadProgress() const override { return m_SceneLoadProgress; }
    void setSceneLoadProgress(Ref<ISceneLoadProcedureProgress> progress) override;
    bool isDone() const override { return m_IsDone; }
    void setIsDone(bool done) { m_IsDone = done; }
    const std::string& error() const override { return m_Error; }
    void setError(std::string error) { m_Error = std::move(error); }

private:
    // A fresh record reads as count 0, index 0, no name, not done and no error. Index 0 alone
    // therefore does not tell a run that has not begun from one at its first procedure.
    std::int32_t m_ProcedureCount = 0;
    std::int32_t m_CurrentProcedureIndex = 0;
    std::string m_CurrentProcedureName;
    Ref<ISceneLoadProcedureProgress> m_SceneLoadProgress;
    bool m_IsDone = false;
    std::string m_Error;
};

/// The parameters and results of one scene load, shared by the loader, its procedures and the game code.
class ISceneLoadProcedureContext : public virtual Object
{
public:
    using CompleteAction = Action<const Ref<ISceneLoadProcedureContext>&>;

    virtual const Ref<Object>& owner() const = 0;
    virtual void setOwner(Ref<Object> owner) = 0;
    virtual std::int32_t sceneId() const = 0;
    virtual void setSceneId(std::int32_t id) = 0;
    // The location that `LoadSceneProcedure` gives to the asset package, and the `assetPath` that
    // `FormatError` puts into messages.
    virtual const std::string& sceneAssetPath() const = 0;
    virtual void setSceneAssetPath(std::string path) = 0;
    virtual const std::string& heightMapPath() const = 0;
    virtual void setHeightMapPath(std::string path) = 0;
    // Read by `LoadSceneMapTemplateSettingsProcedure`, which also names its holder object after
    // the file: `Maps/Town/Extra.asset` gives a holder called `Extra`.
    virtual const std::string& sceneTemplateSettingPath() const = 0;
    virtual void setSceneTemplateSettingPath(std::string path) = 0;
    virtual LoadSceneMode loadSceneMode() const = 0;
    virtual void setLoadSceneMode(LoadSceneMode mode) = 0;
    virtual AssetUnloadMode unloadUnusedAssetBeforeLoad() const = 0;
    virtual void setUnloadUnusedAssetBeforeLoad(AssetUnloadMode mode) = 0;
    virtual AssetUnloadMode unloadUnusedAssetAfterLoad() const = 0;
    virtual void setUnloadUnusedAssetAfterLoad(AssetUnloadMode mode) = 0;
    // `LoadSceneProcedure` stores the handle once its wait is over, even when the load failed, so
    // a handle found here does not prove that the scene is loaded.
    virtual const Ref<SceneHandle>& sceneHandle() const = 0;
    virtual void setSceneHandle(Ref<SceneHandle> handle) = 0;
    // `LoadMainSceneMapTemplateSettingsProcedure` sets this before it starts any dependency load,
    // so the `OnLoad` hook of a dependency clone can read it from the context.
    virtual const Ref<PmrRuntimeSceneMapBehaviour>& runtimeSceneMapBehaviour() const = 0;
    virtual void setRuntimeSceneMapBehaviour(Ref<PmrRuntimeSceneMapBehaviour> behaviour) = 0;
    /// Whether the key is set, and its value.
    virtual bool TryGetVariable(const std::string& key, Ref<Object>& value) const = 0;
    /// Adds or replaces.
    virtual void SetVariable(const std::string& key, Ref<Object> value) = 0;
    virtual const CompleteAction& onSceneLoadComplete() const = 0;
    virtual void setOnSceneLoadComplete(CompleteAction action) = 0;
    // May be empty: `LoadSceneProcedure` tests it and, without a record, loads the scene with no
    // progress reported.
    virtual const Ref<ISceneLoadProcedureContextProgress>& progress() const = 0;
    virtual void setProgress(Ref<ISceneLoadProcedureContextProgress> progress) = 0;
};

/// The context the game code fills for a load.
class DefaultSceneLoadProcedureContext final : public ISceneLoadProcedureContext
{
public:
    const Ref<Object>& owner() const override { return m_Owner; }
    void setOwner(Ref<Object> owner) override { m_Owner = std::move(owner); }
    std::int32_t sceneId() const override { return m_SceneId; }
    void setSceneId(std::int32_t id) override { m_SceneId = id; }
    const std::string& sceneAssetPath() const override { return m_SceneAssetPath; }
    void setSceneAssetPath(std::string path) override { m_SceneAssetPath = std::move(path); }
    const std::string& heightMapPath() const override { return m_HeightMapPath; }
    void setHeightMapPath(std::string path) override { m_HeightMapPath = std::move(path); }
    const std::string& sceneTemplateSettingPath() const override { return m_SceneTemplateSettingPath; }
    void setSceneTemplateSettingPath(std::string path) override { m_SceneTemplateSettingPath = std::move(path); }
    LoadSceneMode loadSceneMode() const override { return m_LoadSceneMode; }
    void setLoadSceneMode(LoadSceneMode mode) override { m_LoadSceneMode = mode; }
    AssetUnloadMode unloadUnusedAssetBeforeLoad() const override { return m_UnloadUnusedAssetBeforeLoad; }
    void setUnloadUnusedAssetBeforeLoad(AssetUnloadMode mode) override { m_UnloadUnusedAssetBeforeLoad = mode; }
    AssetUnloadMode unloadUnusedAssetAfterLoad() const override { return m_UnloadUnusedAssetAfterLoad; }
    void setUnloadUnusedAssetAfterLoad(AssetUnloadMode mode) override { m_UnloadUnusedAssetAfterLoad = mode; }
    const Ref<SceneHandle>& sceneHandle() const override { return m_SceneHandle; }
    void setSceneHandle(Ref<SceneHandle> handle) override { m_SceneHandle = std::move(handle); }
    const Ref<PmrRuntimeSceneMapBehaviour>& runtimeSceneMapBehaviour() const override
    {
        return m_RuntimeSceneMapBehaviour;
    }
    void setRuntimeSceneMapBehaviour(Ref<PmrRuntimeSceneMapBehaviour> behaviour) override;
    bool TryGetVariable(const std::string& key, Ref<Object>& value) const override;
    void SetVariable(const std::string& key, Ref<Object> value) override;
    const CompleteAction& onSceneLoadComplete() const override { return m_OnSceneLoadComplete; }
    // Replaces the whole action, so listeners added earlier are lost unless the new value contains
    // them.
    void setOnSceneLoadComplete(CompleteAction action) override { m_OnSceneLoadComplete = std::move(action); }
    const Ref<ISceneLoadProcedureContextProgress>& progress() const override { return m_Progress; }
    void setProgress(Ref<ISceneLoadProcedureContextProgress> progress) override { m_Progress = std::move(progress); }

private:
    Ref<Object> m_Owner;
    std::int32_t m_SceneId = 0;
    std::string m_SceneAssetPath;
    std::string m_HeightMapPath;
    std::string m_SceneTemplateSettingPath;
    // Used by `LoadSceneProcedure`; `LoadEmptySceneProcedure` passes Single whatever is set here.
    LoadSceneMode m_LoadSceneMode = LoadSceneMode::Single;
    // A context left as it is asks for mode 1 both before and after the load. To have no clean-up
    // at all, both fields must be set to `None`.
    AssetUnloadMode m_UnloadUnusedAssetBeforeLoad = AssetUnloadMode::ClearUnusedCacheFiles;
    AssetUnloadMode m_UnloadUnusedAssetAfterLoad = AssetUnloadMode::ClearUnusedCacheFiles;
    Ref<ISceneLoadProcedureContextProgress> m_Progress;
    Ref<SceneHandle> m_SceneHandle;
    Ref<PmrRuntimeSceneMapBehaviour> m_RuntimeSceneMapBehaviour;
    CompleteAction m_OnSceneLoadComplete;
    // A flat map moves its elements when it grows, so a pointer or reference into it does not
    // survive adding another key.
    boost::unordered_flat_map<std::string, Ref<Object>> m_Variables;
};

} // namespace Palomir
