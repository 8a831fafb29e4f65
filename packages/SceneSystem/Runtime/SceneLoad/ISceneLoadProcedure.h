#pragma once

#include "Base/Reflection/Described.h"
#include "Engine/Routines/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Palomir
{

class ISceneLoadProcedureContext;

/// What the clean-up procedure does before a load.
enum class AssetUnloadMode : std::int32_t
{
    None = 0,
    ClearUnusedCacheFiles = 1,
    UnloadUnusedAssets = 2,
    UnloadAll = 3,
};

/// One step of a scene load. The loader tells every step before the first runs, runs them in turn, and tells every
/// step after the last; an `error` that is not empty stops the load at that step.
class ISceneLoadProcedure : public virtual Object
{
public:
    /// True: the loader runs `OnLoadAsync` and waits for it; false: it is never run.
    virtual bool asyncProcedure() const = 0;
    /// Empty while the procedure is fine.
    virtual const std::string& error() const = 0;
    virtual void setError(std::string error) = 0;
    virtual void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>& context) = 0;
    virtual Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) = 0;
    virtual void OnAfterLoad(const Ref<ISceneLoadProcedureContext>& context) = 0;
};

/// The list a loader runs. A loader given a list to run in place of its own runs that very list, so procedures that
/// the game code appends to it during the run are run too.
using SceneLoadProcedureList = std::shared_ptr<std::vector<Ref<ISceneLoadProcedure>>>;

/// The base of procedures: it stores `error` and is asynchronous unless a subclass says otherwise.
class SceneLoadProcedureAbstract : public ISceneLoadProcedure
{
    PMR_DESCRIBED;

public:
    bool asyncProcedure() const override { return true; }
    const std::string& error() const final { return m_Error; }
    void setError(std::string error) final { m_Error = std::move(error); }

private:
    std::string m_Error;
};

class SceneLoadProcedureUtils
{
public:
    /// "error={message} assetPath={the context's scene asset path}"; the procedure does not enter the text.
    static std::string FormatError(const ISceneLoadProcedure* proc, std::string_view errorMessage,
                                   const ISceneLoadProcedureContext& context);
};

} // namespace Palomir
