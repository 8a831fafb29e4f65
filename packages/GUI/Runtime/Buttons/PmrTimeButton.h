#pragma once

#include "Core/Runtime/UI/IPmrUIComponent.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Image.h"

namespace Palomir
{

enum class BtnState : std::int32_t
{
    None = 0,
    BeginClick = 1,      ///< Pressed; a release now is a click.
    BeginFillHandle = 2, ///< Filling; a release now cancels.
    EndFillHandle = 3,   ///< Filled, and not yet released.
};

/// A press-and-hold confirmation: a short press is a click, and a long one fills an image and then confirms. It takes
/// its interactable flag from the engine button on its object, and adds one if there is none.
class PmrTimeButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPmrUIComponent
{
    PMR_DESCRIBED;

public:
    Action<> OnClickAction;
    /// Asked at each press whether the hold may start; yes when empty.
    Func<bool()> OnCheckHandle;
    /// When the fill completes. Without it no hold starts, and every press is a click.
    Action<> OnTimeEndAction;

    bool Interactable() const { return mButton->interactable; }
    /// Switching it off also resets the button.
    void setInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Forgets the press, and makes the button interactable. Enabling the component does this too.
    void ResetButton();
    void StopTimer();

    void SetData() override {}
    void Refresh() override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFill(bool isVisible, float amount) const;
    Routine Hold();

    Ref<Image> mFilledImg;        ///< Optional. Its parent object is shown during the fill.
    float mHandleTime = 0.5f;     ///< Seconds; a shorter press is a click.
    float mHandleFillTime = 2.0f; ///< Seconds that the fill takes after that.

    Ref<Button> mButton;
    Ref<SceneObject> fillImgObj;
    BtnState btnState = BtnState::None;
    RoutineHandle routine;
};

} // namespace Palomir
