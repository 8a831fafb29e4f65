/*
 * Connects a window to its pooled animation manager and registers the window's types for
 * reflection. Requests to open or close pass through windowActionManage(), which takes a manager
 * at the first request, and destruction hands it back.
 */
#include "GUI/Runtime/Widgets/PmrWindowBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrPanelConfig)
{
    PMR_FIELD(positionIndex);
    PMR_FIELD(panel);
}

PMR_REFLECT(PmrWindowConfig)
{
    PMR_FIELD(windowName);
    PMR_FIELD(scriptTypeName);
    PMR_FIELD(windowTemplateName);
    PMR_FIELD(windowLayerIndex);
    PMR_FIELD(sortByShowOrder);
    PMR_FIELD(panelConfig);
}

PMR_REFLECT_ENUM(PmrUIState, None, Show, Show_Action_Complete, Hide_Action_Front, Hide, Destroy, PlaceHolder_0,
                 PlaceHolder_1, PlaceHolder_2, PlaceHolder_3);

PMR_REFLECT(PmrWindowBehaviour, PmrPanelBehaviour)
{
    PMR_FIELD(m_ChildPanels);
    PMR_FIELD(actionType);
    PMR_FIELD(windowSceneObject);
}

const Ref<WindowActionManage>& PmrWindowBehaviour::windowActionManage()
{
    // The node and the action type are read once, here, so changing windowSceneObject or
    // actionType later has no effect while a manager is held.
    if (!m_WindowActionManage)
    {
        m_WindowActionManage = WindowActionManage::Get(sceneObject(), windowSceneObject, actionType);
    }
    return m_WindowActionManage;
}

void PmrWindowBehaviour::ShowOpenAction(const WindowActionManage::WindowCallback& callback,
                                        const std::string& windowName)
{
    windowActionManage()->ShowOpenAction(callback, windowName);
}

void PmrWindowBehaviour::ShowHideAction(const WindowActionManage::WindowCallback& callback,
                                        const std::string& windowName)
{
    windowActionManage()->ShowHideAction(callback, windowName);
}

void PmrWindowBehaviour::OnDestroyWindowActionManage()
{
    // The field is emptied before the hand-over, so a second call passes null, which Recycle
    // ignores, and a later request would go through Get again.
    WindowActionManage::Recycle(std::exchange(m_WindowActionManage, nullptr));
}

void PmrWindowBehaviour::OnDestroy()
{
    PmrPanelBehaviour::OnDestroy();
    OnDestroyWindowActionManage();
}

} // namespace Palomir
