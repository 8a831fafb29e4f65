#pragma once

#include "Engine/Canvas/Button.h"
#include "TextMesh/MeshText.h"
#include "TextMesh/MeshTextSettings.h"

namespace Palomir
{

/// The launcher's modal popup: a message with one or two buttons. It lives in the launcher scene, which assigns all its
/// controls. Each show replaces the last one's actions, and the popup never hides itself: the actions do.
class AppCommonPopupWindow : public Behaviour
{
public:
    /// An empty action makes a button that does nothing.
    using ButtonAction = Action<Ref<AppCommonPopupWindow>>;

    /// The popup that woke last; empty once that is destroyed.
    static Ref<AppCommonPopupWindow> singleton();

    /// With the confirm button only.
    void ShowWin(std::string content, std::string confirmBtnText, ButtonAction confirmBtnAction);
    void ShowWin(std::string content, ButtonAction confirmBtnAction);

    /// With both buttons.
    void ShowWin(std::string content, std::string confirmBtnText, ButtonAction confirmBtnAction,
                 std::string cancleBtnText, ButtonAction cancleBtnAction);
    void ShowWin(std::string content, ButtonAction confirmBtnAction, ButtonAction cancleBtnAction);

    /// With one button that only hides the popup: nothing waits for it.
    void ShowNotice(std::string content, std::string confirmBtnText);
    /// Whether the last show was a notice.
    bool isNotice() const { return m_IsNotice; }

    void SetVisible(bool active) const;
    void SetMessage(std::string text) const;

    /// An empty text leaves the button's text as it is.
    void SetConfirmBtnText(std::string text) const;
    void SetCancleBtnText(std::string text) const;

    void SetConfirmBtnVisible(bool visible) const;
    void SetCancleBtnVisible(bool visible) const;

    /// Replaces every listener of the button.
    void SetConfirmBtnAction(ButtonAction action);
    void SetCancleBtnAction(ButtonAction action);

    // The controls are public so that a host without a screen can read them and click the buttons.
    Ref<MeshTextSettings> textSettings;
    Ref<SceneObject> m_Root;
    Ref<MeshText> m_MessageText;
    Ref<Button> m_CancleBtn;
    Ref<MeshText> m_CancleBtnText;
    Ref<Button> m_ConfirmBtn;
    Ref<MeshText> m_ConfirmBtnText;

protected:
    void Awake() override;

private:
    void SetAction(Button& button, ButtonAction action);

    bool m_IsNotice = false;
};

} // namespace Palomir
