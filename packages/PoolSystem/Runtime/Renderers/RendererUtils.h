#pragma once

#include "Core/Runtime/Graphics/RendererGroupBase.h"

namespace Palomir
{

/// Reaches an object's renderers, mostly through its `RendererGroupBehaviour`s.
class RendererUtils
{
public:
    static RendererList GetRenderersInChildren(const Ref<SceneObject>& sceneObject, bool includeInactive);
    /// The box around the renderers and the object's own position.
    static Bounds GetRendererBounds(const Ref<SceneObject>& sceneObject, bool includeInactive);

    /// These change every group on and below the object, active or not.
    static void SetRendererGroupLayer(const Ref<SceneElement>& root, int layer);
    static void SetRendererLayersInChildren(const Ref<SceneObject>& root, int layer);
    static void SetRendererGroupEnable(const Ref<SceneElement>& root, bool flag);
    static void SetRendererGroupProperty(const Ref<SceneObject>& root, const RendererAction& action);
    static void SetRendererGroupPropertyBlock(const Ref<SceneObject>& root, const Ref<MaterialPropertyBlock>& block);

    /// These change the object's own group, and raise `NullReferenceError` when it lacks the component.
    static void SetRendererLayer(const Ref<SceneObject>& sceneObject, int layer);
    static void SetRendererEnable(const Ref<SceneObject>& sceneObject, bool flag);
    static void SetRendererProperty(const Ref<SceneObject>& sceneObject, const RendererAction& action);
    static void SetRendererPropertyBlock(const Ref<SceneObject>& sceneObject, const Ref<MaterialPropertyBlock>& block);

    /// Adds the component if it is missing, caches the renderers and sets their layer.
    static void InitRendererLayer(const Ref<SceneObject>& sceneObject, int layer);
};

} // namespace Palomir
