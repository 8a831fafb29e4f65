#pragma once

#include "Core/Runtime/Pools/ObjectRecyclablePool.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"

#include <cstdint>

namespace Palomir
{

/// How a widget or a badge hides. All but `active` keep the object active, so its scripts go on running.
enum class HideType : std::uint8_t
{
    scale = 0,          ///< Local scale 0.
    position = 1,       ///< Moved out of view by `GUIVisibleModule::OUT_OF_VIEW_3D`, and back by the same.
    canvas = 2,         ///< Every canvas of the active hierarchy disabled.
    active = 3,         ///< Deactivated.
    targetPosition = 4, ///< Parked at `GUIVisibleModule::TargetPosition`, and shown at the local origin.
};

/// The pooled switch that hides and shows one object in the way chosen when it was taken. Its owner (a widget or a
/// red-dot badge) takes it with `Get` on first use and gives it back with `Recycle` when destroyed.
class GUIVisibleModule final : public IRecyclable
{
public:
    static constexpr Vector3 OUT_OF_VIEW_3D{-10000, 0, 0};
    static constexpr Vector3 TargetPosition{10000, 10000, 0};

    static Ref<GUIVisibleModule> Get(const Ref<SceneObject>& sceneObject, HideType hideType);
    static void Recycle(const Ref<GUIVisibleModule>& module);

    /// Does nothing when the state is already the one asked for.
    void SetVisible(bool visible);
    bool isVisible() const { return m_IsVisible; }
    /// Only stores: the object is not switched.
    void setIsVisible(bool visible) { m_IsVisible = visible; }

    /// The object's canvas, found or added (with a graphic raycaster when the object had none) once per module.
    Ref<Canvas> GetCanvas();
    const Ref<Canvas>& cachedCanvas() const { return m_CachedCanvas; }
    /// Switches every canvas of the object's active hierarchy, its own included.
    void SetCanvasEnable(bool enabled);

    /// The object's canvas group, found or added once per module.
    Ref<CanvasGroup> canvasGroup();
    bool blocksRaycasts();
    void setBlocksRaycasts(bool blocks);

    HideType hideType() const { return m_HideType; }
    const Ref<SceneObject>& sceneObject() const { return m_SceneObject; }

    void OnRecycle() override;

private:
    Ref<SceneObject> m_SceneObject;
    Ref<Transform> m_Transform;
    HideType m_HideType = HideType::scale;
    bool m_HasCanvas = false;
    Ref<Canvas> m_CachedCanvas;
    bool m_HasCanvasGroup = false;
    Ref<CanvasGroup> m_CanvasGroup;
    bool m_WasCanvasGroupBlocksRaycasts = true; ///< The flag of a canvas group found on the object.
    bool m_IsVisible = true;
};

} // namespace Palomir
