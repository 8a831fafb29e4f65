/*
 * Plays the scale or move animation of a window with tweens and reports the end through a
 * callback. Get fills a pooled manager, the Show methods choose the animation, and the Play
 * methods stop earlier tweens, set the playing flags and start new tweens. The completion of the
 * scale or move tween leads to Finish, which clears the flag and calls back. Recycling raises a
 * generation number that the completion handlers carry a copy of, so a handler from an earlier use
 * does nothing.
 */
#include "GUI/Runtime/Widgets/WindowActionManage.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Canvas/RectTransform.h"
#include "Tween/Shortcuts.h"

namespace Palomir
{

PMR_REFLECT_ENUM(OpenActionType, nothing, scale, move);

namespace
{

constexpr float k_ScaleSeconds = 0.2f;
constexpr float k_ScaleStart = 0.3f;
constexpr float k_ScaleStartAlpha = 0.5f;
constexpr float k_MoveOpenSeconds = 0.3f;
constexpr float k_MoveCloseSeconds = 0.2f;

} // namespace

Ref<WindowActionManage> WindowActionManage::Get(const Ref<SceneObject>& scriptSceneObject,
                                                const Ref<SceneObject>& sceneObject, OpenActionType actionType)
{
    Ref<WindowActionManage> manager = ObjectRecyclablePool<WindowActionManage>::Get();
    manager->m_ScriptSceneObject = scriptSceneObject;
    manager->m_SceneObject = sceneObject;
    // OnRecycle leaves the action type as it was, so this assignment is what replaces the previous
    // window's choice.
    manager->m_ActionType = actionType;
    manager->IsPlayOpenAction = false;
    manager->IsPlayHideAction = false;
    // The manager is returned even so; the Show methods then skip the animation and call back at
    // once.
    if (actionType != OpenActionType::nothing && !sceneObject)
    {
        PmrDebug::LogError("设置了窗口打开动作 但是窗口播放动作节点 没有绑定对应要做动作的节点");
    }
    return manager;
}

void WindowActionManage::Recycle(const Ref<WindowActionManage>& manager)
{
    if (manager)
    {
        ObjectRecyclablePool<WindowActionManage>::Recycle(manager);
    }
}

void WindowActionManage::OnRecycle()
{
    m_ScriptSceneObject = nullptr;
    m_SceneObject = nullptr;
    // Without this reset the next window would be handed the canvas group of the previous one.
    m_HasCanvasGroup = false;
    m_CanvasGroup = nullptr;
    IsPlayOpenAction = false;
    IsPlayHideAction = false;
    ++m_Generation;
}

void WindowActionManage::ShowOpenAction(const WindowCallback& callback, const std::string& windowName)
{
    if (m_ActionType == OpenActionType::nothing || !m_SceneObject)
    {
        if (callback)
        {
            callback(windowName);
        }
        return;
    }
    if (m_ActionType == OpenActionType::move)
    {
        PlayMoveAction(true, callback, windowName);
    }
    else
    {
        PlayScaleAction(true, callback, windowName);
    }
}

void WindowActionManage::ShowHideAction(const WindowCallback& callback, const std::string& windowName)
{
    if (m_ActionType == OpenActionType::nothing || !m_SceneObject)
    {
        if (callback)
        {
            callback(windowName);
        }
        return;
    }
    if (m_ActionType == OpenActionType::move)
    {
        PlayMoveAction(false, callback, windowName);
    }
    else
    {
        PlayScaleAction(false, callback, windowName);
    }
}

Ref<CanvasGroup> WindowActionManage::ScriptSceneObjectCanvasGroup()
{
    return CachedCanvasGroup(m_ScriptSceneObject);
}

Ref<CanvasGroup> WindowActionManage::SceneObjectCanvasGroup()
{
    return CachedCanvasGroup(m_SceneObject);
}

Ref<CanvasGroup> WindowActionManage::CachedCanvasGroup(const Ref<SceneObject>& owner)
{
    // The flag, not the pointer, tells whether the lookup was done, and once it is set the owner
    // passed in is ignored.
    if (!m_HasCanvasGroup)
    {
        m_HasCanvasGroup = true;
        m_CanvasGroup = owner->GetOrAddComponent<CanvasGroup>();
    }
    return m_CanvasGroup;
}

void WindowActionManage::Finish(std::uint32_t generation, bool opening, const WindowCallback& callback,
                                const std::string& windowName)
{
    // A tween started at generation 4 that ends after a recycling compares 4 with 5 and returns,
    // leaving the flags of the manager's next user alone.
    if (generation != m_Generation)
    {
        return;
    }
    (opening ? IsPlayOpenAction : IsPlayHideAction) = false;
    // The flag is already down here, so a callback that starts the next animation keeps the flag
    // that it raises.
    if (callback)
    {
        callback(windowName);
    }
}

void WindowActionManage::PlayScaleAction(bool opening, const WindowCallback& callback, const std::string& windowName)
{
    IsPlayOpenAction = opening;
    IsPlayHideAction = !opening;
    const Ref<CanvasGroup> group = ScriptSceneObjectCanvasGroup();
    const Ref<Transform> node = m_SceneObject->transform();
    // Earlier tweens must stop before the start values are set, or they would go on writing alpha
    // and scale against the new ones.
    Tweens::Kill(group);
    Tweens::Kill(node);
    const Ref<WindowActionManage> self(this);
    Tween scale;
    if (opening)
    {
        group->alpha = k_ScaleStartAlpha;
        node->setLocalScale(m_oneScale * k_ScaleStart);
        DOFade(group, 1, k_ScaleSeconds);
        scale = DOScale(node, m_oneScale, k_ScaleSeconds).SetEase(Ease::OutSine);
    }
    else
    {
        // Closing starts from full size even when it interrupts an opening, while the fade runs
        // from the current alpha.
        node->setLocalScale(m_oneScale);
        DOFade(group, 0, k_ScaleSeconds).SetEase(Ease::OutCirc);
        scale = DOScale(node, m_oneScale * k_ScaleStart, k_ScaleSeconds).SetEase(Ease::OutSine);
    }
    // Copied into the handler by value: reading m_Generation at completion would compare the
    // number with itself.
    const std::uint32_t generation = m_Generation;
    scale.OnComplete(
        [self, generation, opening, callback, windowName] { self->Finish(generation, opening, callback, windowName); });
}

void WindowActionManage::PlayMoveAction(bool opening, const WindowCallback& callback, const std::string& windowName)
{
    const Ref<RectTransform> node = m_SceneObject->transform().As<RectTransform>();
    // A node without a RectTransform cannot be moved, but the callback still runs, so a caller
    // waiting for the end is not left hanging. The playing flags stay untouched.
    if (!node)
    {
        PmrDebug::LogError("window对应绑定做 OpenActionType.move动作的节点不是RectTransform组件，无法做对应动作");
        if (callback)
        {
            callback(windowName);
        }
        return;
    }
    const Ref<CanvasGroup> group = SceneObjectCanvasGroup();
    Tweens::Kill(group);
    Tweens::Kill(node);
    const float x = node->anchoredPosition.x;
    const float height = node->rect().height;
    // The rest place comes from height and pivot, not from the authored y. With a height of 400
    // and a pivot of 0.5, rest is 200 and below is -200; the travel equals the height whatever the
    // pivot.
    const float rest = height * node->pivot.y;
    const float below = rest - height;
    IsPlayOpenAction = opening;
    IsPlayHideAction = !opening;
    const Ref<WindowActionManage> self(this);
    Tween move;
    if (opening)
    {
        group->alpha = 0;
        node->anchoredPosition = {x, below};
        DOFade(group, 1, k_MoveOpenSeconds);
        move = DOAnchorPosY(node, rest, k_MoveOpenSeconds);
    }
    else
    {
        // Closing moves from wherever the node is, so interrupting an opening causes no jump.
        DOFade(group, 0, k_MoveCloseSeconds);
        move = DOAnchorPosY(node, below, k_MoveCloseSeconds);
    }
    const std::uint32_t generation = m_Generation;
    move.OnComplete(
        [self, generation, opening, callback, windowName] { self->Finish(generation, opening, callback, windowName); });
}

} // namespace Palomir
