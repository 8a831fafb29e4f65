#include "Framework/Runtime/Windows/AppCommonPopupWindow.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"

namespace Palomir
{

PMR_REFLECT(AppCommonPopupWindow, Behaviour)
{
    PMR_FIELD(textSettings);
    PMR_FIELD(m_Root);
    PMR_FIELD(m_MessageText);
    PMR_FIELD(m_CancleBtn);
    PMR_FIELD(m_CancleBtnText);
    PMR_FIELD(m_ConfirmBtn);
    PMR_FIELD(m_ConfirmBtnText);
}

namespace
{

using Texts = GameLauncherLanguageHelper;

void SetUnlessEmpty(const Ref<MeshText>& label, std::string text)
{
    if (!text.empty())
    {
        label->setText(std::move(text));
    }
}

} // namespace

Ref<AppCommonPopupWindow> AppCommonPopupWindow::singleton()
{
    return Immortal<Weak<AppCommonPopupWindow>>().Lock();
}

void AppCommonPopupWindow::Awake()
{
    MeshTextSettings::setCurrent(textSettings);
    Immortal<Weak<AppCommonPopupWindow>>() = this;
}

void AppCommonPopupWindow::ShowWin(std::string content, std::string confirmBtnText, ButtonAction confirmBtnAction)
{
    m_IsNotice = false;
    SetVisible(true);
    SetMessage(std::move(content));
    SetConfirmBtnText(std::move(confirmBtnText));
    SetConfirmBtnAction(std::move(confirmBtnAction));
    SetConfirmBtnVisible(true);
    SetCancleBtnVisible(false);
}

void AppCommonPopupWindow::ShowWin(std::string content, ButtonAction confirmBtnAction)
{
    ShowWin(std::move(content), Texts::Get(Texts::k_Confirm), std::move(confirmBtnAction));
}

void AppCommonPopupWindow::ShowWin(std::string content, std::string confirmBtnText, ButtonAction confirmBtnAction,
                                   std::string cancleBtnText, ButtonAction cancleBtnAction)
{
    ShowWin(std::move(content), std::move(confirmBtnText), std::move(confirmBtnAction));
    SetCancleBtnText(std::move(cancleBtnText));
    SetCancleBtnAction(std::move(cancleBtnAction));
    SetCancleBtnVisible(true);
}

void AppCommonPopupWindow::ShowWin(std::string content, ButtonAction confirmBtnAction, ButtonAction cancleBtnAction)
{
    ShowWin(std::move(content), Texts::Get(Texts::k_Confirm), std::move(confirmBtnAction), Texts::Get(Texts::k_Cancel),
            std::move(cancleBtnAction));
}

void AppCommonPopupWindow::ShowNotice(std::string content, std::string confirmBtnText)
{
    ShowWin(std::move(content), std::move(confirmBtnText),
            [](const Ref<AppCommonPopupWindow>& popup) { popup->SetVisible(false); });
    m_IsNotice = true;
}

void AppCommonPopupWindow::SetVisible(bool active) const
{
    m_Root->SetActive(active);
}

void AppCommonPopupWindow::SetMessage(std::string text) const
{
    m_MessageText->setText(std::move(text));
}

void AppCommonPopupWindow::SetConfirmBtnText(std::string text) const
{
    SetUnlessEmpty(m_ConfirmBtnText, std::move(text));
}

void AppCommonPopupWindow::SetCancleBtnText(std::string text) const
{
    SetUnlessEmpty(m_CancleBtnText, std::move(text));
}

void AppCommonPopupWindow::SetConfirmBtnVisible(bool visible) const
{
    m_ConfirmBtn->sceneObject()->SetActive(visible);
}

void AppCommonPopupWindow::SetCancleBtnVisible(bool visible) const
{
    m_CancleBtn->sceneObject()->SetActive(visible);
}

void AppCommonPopupWindow::SetConfirmBtnAction(ButtonAction action)
{
    SetAction(*m_ConfirmBtn, std::move(action));
}

void AppCommonPopupWindow::SetCancleBtnAction(ButtonAction action)
{
    SetAction(*m_CancleBtn, std::move(action));
}

void AppCommonPopupWindow::SetAction(Button& button, ButtonAction action)
{
    button.onClick.Clear();
    if (action)
    {
        button.onClick += [popup = Weak(this), action = std::move(action)] { action(popup.Lock()); };
    }
}

} // namespace Palomir
