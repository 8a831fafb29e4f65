#pragma once

#include "AssetPackage/Handles.h"
#include "Base/Reflection/Value.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

/// Receives a clone, or none when the load failed, and the caller's own data. The clone keeps its template loaded.
using InstantiateSceneObjectCallback = Action<const Ref<SceneObject>&, const Value&>;
/// Receives a template's handle, which it must release, or none when the load failed.
using LoadTemplateCallback = Action<const Ref<AssetHandle>&, const Value&>;

/// Follows one template load: it waits for the handle, then for its turn in `AssetSceneObjectInstantiateProcessor`,
/// which executes and recycles it. The handle of a failed load, or of one whose callback has lost its object, is
/// released.
class InstantiateHandler : public virtual Object
{
public:
    /// The handle holds the handler until the load is over.
    void Initialize(Ref<AssetHandle> handle, Value data);

    virtual void Recycle();
    /// Joins the processor's queue.
    virtual void Completed(const Ref<AssetHandle>& handle);
    virtual void Execute() = 0;

    Value userData;
    Ref<AssetHandle> assetHandle;

protected:
    /// The handle if it has a template that is still wanted; otherwise it is released, and the result is empty.
    Ref<AssetHandle> ClaimHandle(bool isWanted) const;
};

/// Hands the caller a clone of the template.
class SceneObjectHandler final : public InstantiateHandler
{
public:
    static const Ref<ObjectPool<SceneObjectHandler>>& s_Pool();

    void Initialize(Ref<AssetHandle> handle, InstantiateSceneObjectCallback callback, Value data);
    void Recycle() override;
    void Execute() override;

private:
    InstantiateSceneObjectCallback m_Callback;
};

/// Hands the caller the handle itself.
class TemplateLoadHandler final : public InstantiateHandler
{
public:
    static const Ref<ObjectPool<TemplateLoadHandler>>& s_Pool();

    void Initialize(Ref<AssetHandle> handle, LoadTemplateCallback callback, Value data);
    void Recycle() override;
    void Execute() override;

private:
    LoadTemplateCallback m_Callback;
};

} // namespace Palomir
