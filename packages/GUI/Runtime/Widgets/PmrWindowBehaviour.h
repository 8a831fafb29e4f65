#pragma once

#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "GUI/Runtime/Widgets/WindowActionManage.h"

#include <string>
#include <vector>

namespace Palomir
{

class PmrWindowBehaviour;

/// A panel of a window, at a place of the window's layout. Read by the game code's window manager.
struct PmrPanelConfig
{
    int positionIndex = 0;
    Ref<PmrWindowBehaviour> panel;
};

/// Describes a window for the game code's window manager; the framework does not read it.
struct PmrWindowConfig
{
    std::string windowName;
    std::string scriptTypeName;
    std::string windowTemplateName = "DefaultVirtualWindow";
    int windowLayerIndex = 0;
    bool sortByShowOrder = true;
    std::vector<PmrPanelConfig> panelConfig;
};

/// The states of a window in the game code's window manager; the framework does not use them.
enum class PmrUIState : std::int32_t
{
    None = 0,
    Show = 1,
    Show_Action_Complete = 2,
    Hide_Action_Front = 3,
    Hide = 4,
    Destroy = 5,
    PlaceHolder_0 = 6,
    PlaceHolder_1 = 7,
    PlaceHolder_2 = 8,
    PlaceHolder_3 = 9,
};

/// A window: a panel with an opening and a closing animation, played by an action manager that it takes on first use
/// and gives back when destroyed.
class PmrWindowBehaviour : public PmrPanelBehaviour
{
    PMR_DESCRIBED;

public:
    const Ref<WindowActionManage>& windowActionManage();
    bool IsPlayOpenAction() { return windowActionManage()->IsPlayOpenAction; }
    bool IsPlayHideAction() { return windowActionManage()->IsPlayHideAction; }
    void ShowOpenAction(const WindowActionManage::WindowCallback& callback, const std::string& windowName);
    void ShowHideAction(const WindowActionManage::WindowCallback& callback, const std::string& windowName);
    /// Returns the action manager to its pool.
    void OnDestroyWindowActionManage();

    std::vector<PmrWindowConfig> m_ChildPanels; ///< Authored; not read by the framework.
    OpenActionType actionType = OpenActionType::nothing;
    Ref<SceneObject> windowSceneObject; ///< The node the actions animate.

protected:
    void OnDestroy() override;

private:
    Ref<WindowActionManage> m_WindowActionManage;
};

} // namespace Palomir
