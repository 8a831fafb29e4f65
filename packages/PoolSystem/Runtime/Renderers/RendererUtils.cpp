#include "PoolSystem/Runtime/Renderers/RendererUtils.h"

#include "Core/Runtime/Pools/TempList.h"
#include "PoolSystem/Runtime/Renderers/RendererGroupBehaviour.h"

namespace Palomir
{

namespace
{

void ForEachGroup(const SceneElement& root, FunctionRef<void(RendererGroupBehaviour&)> visit)
{
    auto groups = ListPool<Ref<RendererGroupBehaviour>>::Get();
    root.GetComponentsInChildren(true, groups);
    for (const Ref<RendererGroupBehaviour>& group : groups)
    {
        if (group)
        {
            visit(*group);
        }
    }
    ListPool<Ref<RendererGroupBehaviour>>::Release(std::move(groups));
}

} // namespace

RendererList RendererUtils::GetRenderersInChildren(const Ref<SceneObject>& sceneObject, bool includeInactive)
{
    return sceneObject->GetComponentsInChildren<Renderer>(includeInactive);
}

Bounds RendererUtils::GetRendererBounds(const Ref<SceneObject>& sceneObject, bool includeInactive)
{
    Bounds bounds(sceneObject->transform()->position(), Vector3::zero);
    for (const Ref<Renderer>& renderer : GetRenderersInChildren(sceneObject, includeInactive))
    {
        bounds.Encapsulate(renderer->bounds());
    }
    return bounds;
}

void RendererUtils::SetRendererGroupLayer(const Ref<SceneElement>& root, int layer)
{
    ForEachGroup(*root, [&](RendererGroupBehaviour& group) { group.SetRendererLayer(layer); });
}

void RendererUtils::SetRendererLayersInChildren(const Ref<SceneObject>& root, int layer)
{
    SetRendererGroupLayer(root, layer);
}

void RendererUtils::SetRendererGroupEnable(const Ref<SceneElement>& root, bool flag)
{
    ForEachGroup(*root, [&](RendererGroupBehaviour& group) { group.SetRendererEnable(flag); });
}

void RendererUtils::SetRendererGroupProperty(const Ref<SceneObject>& root, const RendererAction& action)
{
    ForEachGroup(*root, [&](RendererGroupBehaviour& group) { group.SetRendererProperty(action); });
}

void RendererUtils::SetRendererGroupPropertyBlock(const Ref<SceneObject>& root, const Ref<MaterialPropertyBlock>& block)
{
    ForEachGroup(*root, [&](RendererGroupBehaviour& group) { group.SetRendererPropertyBlock(block); });
}

void RendererUtils::SetRendererLayer(const Ref<SceneObject>& sceneObject, int layer)
{
    sceneObject->GetComponent<RendererGroupBehaviour>()->SetRendererLayer(layer);
}

void RendererUtils::SetRendererEnable(const Ref<SceneObject>& sceneObject, bool flag)
{
    sceneObject->GetComponent<RendererGroupBehaviour>()->SetRendererEnable(flag);
}

void RendererUtils::SetRendererProperty(const Ref<SceneObject>& sceneObject, const RendererAction& action)
{
    sceneObject->GetComponent<RendererGroupBehaviour>()->SetRendererProperty(action);
}

void RendererUtils::SetRendererPropertyBlock(const Ref<SceneObject>& sceneObject,
                                             const Ref<MaterialPropertyBlock>& block)
{
    sceneObject->GetComponent<RendererGroupBehaviour>()->SetRendererPropertyBlock(block);
}

void RendererUtils::InitRendererLayer(const Ref<SceneObject>& sceneObject, int layer)
{
    const auto group = sceneObject->GetOrAddComponent<RendererGroupBehaviour>();
    group->CacheRenderers();
    group->SetRendererLayer(layer);
}

} // namespace Palomir
