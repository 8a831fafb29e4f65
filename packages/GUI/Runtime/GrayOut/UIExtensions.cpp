/*
 * Small helpers that replace a button's click callback or pass a grey switch on to the PmrItemGray
 * on the same object.
 */
#include "GUI/Runtime/GrayOut/UIExtensions.h"

#include "GUI/Runtime/Buttons/PmrButton.h"
#include "GUI/Runtime/GrayOut/PmrItemGray.h"

namespace Palomir
{

void UIExtensions::SetOnClick(const Ref<Button>& button, Action<> callback)
{
    button->onClick.Clear();
    button->onClick += std::move(callback);
}

void UIExtensions::SetGray(const Ref<Button>& button, bool isGray, bool isEnable)
{
    // Without a PmrItemGray nothing happens, not even the change of interactable; with one,
    // interactable is written even when the grey state was already the requested one.
    if (const auto gray = button->GetComponent<PmrItemGray>())
    {
        gray->SetGrayMaiteral(isGray);
        if (isEnable)
        {
            button->interactable = !isGray;
        }
    }
}

void UIExtensions::SetGray(const Ref<PmrButton>& button, bool isGray, bool isEnable)
{
    if (const auto gray = button->GetComponent<PmrItemGray>())
    {
        gray->SetGrayMaiteral(isGray);
        if (isEnable)
        {
            button->setInteractable(!isGray);
        }
    }
}

void UIExtensions::SetGray(const Ref<Component>& component, bool isGray)
{
    if (const auto gray = component->GetComponent<PmrItemGray>())
    {
        gray->SetGrayMaiteral(isGray);
    }
}

} // namespace Palomir
