#pragma once

#include "SceneSystem/Runtime/SceneLoad/ISceneLoadProcedure.h"

namespace Palomir
{

/// Cleans up before a load, as its mode says: the package's unused cache files, the engine's unused assets, both, or
/// neither; it collects garbage before and after. It never fails.
class ClearUnusedCacheFilesProcedure : public SceneLoadProcedureAbstract
{
    PMR_DESCRIBED;

public:
    explicit ClearUnusedCacheFilesProcedure(AssetUnloadMode inputMode = AssetUnloadMode::None) : mode(inputMode) {}

    void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>&) override {}
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override;
    void OnAfterLoad(const Ref<ISceneLoadProcedureContext>&) override {}

    AssetUnloadMode mode;
};

} // namespace Palomir
