/*
 * Holds small shared parts of scene loading: reflection for the unload modes and the procedure
 * base, the common error text, and the default context's store of objects by key, through which
 * procedures can hand values to one another.
 */
#include "SceneSystem/Runtime/SceneLoad/ISceneLoadProcedure.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/SceneLoad/ISceneLoadProcedureContext.h"

namespace Palomir
{

PMR_REFLECT_ENUM(AssetUnloadMode, None, ClearUnusedCacheFiles, UnloadUnusedAssets, UnloadAll);

PMR_REFLECT(SceneLoadProcedureAbstract)
{
}

// The message "failed" and the path "maps/a" give "error=failed assetPath=maps/a".
std::string SceneLoadProcedureUtils::FormatError(const ISceneLoadProcedure*, std::string_view errorMessage,
                                                 const ISceneLoadProcedureContext& context)
{
    return Format("error={0} assetPath={1}", errorMessage, context.sceneAssetPath());
}

void SceneLoadProcedureContextProgress::setSceneLoadProgress(Ref<ISceneLoadProcedureProgress> progress)
{
    m_SceneLoadProgress = std::move(progress);
}

void DefaultSceneLoadProcedureContext::setRuntimeSceneMapBehaviour(Ref<PmrRuntimeSceneMapBehaviour> behaviour)
{
    m_RuntimeSceneMapBehaviour = std::move(behaviour);
}

// A miss clears `value`, so nothing old is left in it. A key stored with null still returns true,
// so test the result and not the value.
bool DefaultSceneLoadProcedureContext::TryGetVariable(const std::string& key, Ref<Object>& value) const
{
    const auto found = m_Variables.find(key);
    if (found == m_Variables.end())
    {
        value = nullptr;
        return false;
    }
    value = found->second;
    return true;
}

// Setting a key again replaces its value; setting null keeps the key.
void DefaultSceneLoadProcedureContext::SetVariable(const std::string& key, Ref<Object> value)
{
    m_Variables.insert_or_assign(key, std::move(value));
}

} // namespace Palomir
