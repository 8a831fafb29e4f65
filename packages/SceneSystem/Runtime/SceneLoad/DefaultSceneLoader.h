#pragma once

#include "AssetPackage/Operations/PackageOperation.h"
#include "SceneSystem/Runtime/SceneLoad/ISceneLoadProcedureContext.h"

namespace Palomir
{

/// Loads a scene by running a list of load procedures. The game code fills a context, calls `LoadAsync` and starts the
/// routine it returns wherever it likes; nothing runs before that.
class ISceneLoader : public virtual Object
{
public:
    /// The error of the last run that failed; a new run starts by clearing it.
    virtual const std::string& error() const = 0;
    /// With no custom list, the loader's own list; with one and `appendCustomLoadProc`, its own followed by the custom
    /// ones; with one and no appending, the custom list itself.
    virtual Routine LoadAsync(Ref<ISceneLoadProcedureContext> context, SceneLoadProcedureList customLoadProc,
                              bool appendCustomLoadProc) = 0;
};

/// The loader of the main map. It keeps a progress record in the context for a loading screen: the record ends done
/// after a successful run, and carries the error, not done, after a failed one.
///
/// A procedure's routine that raises has failed: the record carries its error (the one it reported, or the raise's
/// message) and stays not done, and the raise goes on to whoever runs the routine. A failure raised by a hook or the
/// completion callback is not caught: it ends the run where it happens and leaves the record not done.
class DefaultSceneLoader : public ISceneLoader
{
public:
    const std::string& error() const override { return m_Error; }
    Routine LoadAsync(Ref<ISceneLoadProcedureContext> context, SceneLoadProcedureList customLoadProc,
                      bool appendCustomLoadProc) override;

    /// Clean-up when the mode asks for it, the scene, the main template settings, and the extra template settings when
    /// the context names them.
    static SceneLoadProcedureList GetSceneLoadProcedures(const ISceneLoadProcedureContext& context);
    /// Waits one frame.
    static Routine UnLoadSceneAsync();

private:
    static Routine Run(Ref<DefaultSceneLoader> self, Ref<ISceneLoadProcedureContext> context,
                       SceneLoadProcedureList customLoadProc, bool appendCustomLoadProc);

    std::string m_Error;
};

/// The loader of a scene beside the main map. It keeps no progress record.
class DefaultSubSceneLoader : public ISceneLoader
{
public:
    const std::string& error() const override { return m_Error; }
    Routine LoadAsync(Ref<ISceneLoadProcedureContext> context, SceneLoadProcedureList customLoadProc,
                      bool appendCustomLoadProc) override;

    /// Always the clean-up (which with mode None only collects garbage), the scene and the main template settings.
    static SceneLoadProcedureList GetSceneLoadProcedures(const ISceneLoadProcedureContext& context);
    /// Starts unloading the scene; empty for an empty handle.
    static Ref<PackageOperation> UnLoadSceneAsync(const Ref<SceneHandle>& sceneHandle);

private:
    static Routine Run(Ref<DefaultSubSceneLoader> self, Ref<ISceneLoadProcedureContext> context,
                       SceneLoadProcedureList customLoadProc, bool appendCustomLoadProc);

    std::string m_Error;
};

} // namespace Palomir
