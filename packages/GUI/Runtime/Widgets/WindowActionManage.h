#pragma once

#include "Core/Runtime/Pools/ObjectRecyclablePool.h"
#include "Engine/Canvas/CanvasGroup.h"

#include <cstdint>
#include <string>

namespace Palomir
{

/// The opening and closing animation of a window.
enum class OpenActionType : std::uint8_t
{
    nothing = 0,
    scale = 1, ///< A pop from 0.3 of the size, fading in from half the alpha of the window's own object.
    move = 2,  ///< A slide up from below its rest place, fading in the animated node.
};

/// Plays a window's opening and closing animation and tells the caller when it has ended. A window takes one from the
/// pool on first use and gives it back when destroyed. Stopping a tween does not complete it, so a closing started
/// during an opening cancels the opening's callback.
class WindowActionManage final : public IRecyclable
{
public:
    using WindowCallback = Action<std::string>;

    /// Logs an error when an action is asked for but there is no node to animate.
    static Ref<WindowActionManage> Get(const Ref<SceneObject>& scriptSceneObject, const Ref<SceneObject>& sceneObject,
                                       OpenActionType actionType);
    static void Recycle(const Ref<WindowActionManage>& manager);

    /// Without an action or a node, the callback (if any) is called at once with the window name.
    void ShowOpenAction(const WindowCallback& callback, const std::string& windowName);
    void ShowHideAction(const WindowCallback& callback, const std::string& windowName);

    /// Whichever is asked first fills the one cached group, and the other answers the same.
    Ref<CanvasGroup> ScriptSceneObjectCanvasGroup();
    Ref<CanvasGroup> SceneObjectCanvasGroup();

    bool IsPlayOpenAction = false;
    bool IsPlayHideAction = false;

    void OnRecycle() override;

private:
    void PlayScaleAction(bool opening, const WindowCallback& callback, const std::string& windowName);
    void PlayMoveAction(bool opening, const WindowCallback& callback, const std::string& windowName);
    Ref<CanvasGroup> CachedCanvasGroup(const Ref<SceneObject>& owner);
    void Finish(std::uint32_t generation, bool opening, const WindowCallback& callback, const std::string& windowName);

    Ref<SceneObject> m_ScriptSceneObject;
    Ref<SceneObject> m_SceneObject;
    OpenActionType m_ActionType = OpenActionType::nothing;
    Vector3 m_zeroScale = Vector3::zero;
    Vector3 m_oneScale = Vector3::one;
    bool m_HasCanvasGroup = false;
    Ref<CanvasGroup> m_CanvasGroup;
    /// Counts recyclings, so that a tween still running for the window that gave this manager back ends silently.
    std::uint32_t m_Generation = 0;
};

} // namespace Palomir
