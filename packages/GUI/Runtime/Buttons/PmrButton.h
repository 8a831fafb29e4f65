#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/PointerEvents.h"
#include "Engine/Objects/EngineEvent.h"
#include "GUI/Runtime/Buttons/PmrButtonScriptable.h"

namespace Palomir
{

/// The main button: it reports the press and the release, shrinks and darkens while pressed, and can report being held.
///
/// From a press on it refuses further ones until its release tween has ended, and then for its cold time. Killing that
/// tween from outside leaves it refusing presses until `ResetButton`.
class PmrButton : public Behaviour,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerExitHandler,
                  public IPointerEnterHandler
{
    PMR_DESCRIBED;

public:
    bool UseScale = true;           ///< Play the scale tweens. A button without them has no cold time either.
    bool UsePunchScale = false;     ///< Spring back elastically, and a little longer.
    bool UseGraphic = true;         ///< Tint the target graphic while pressed.
    bool UseHandleTime = false;     ///< Holding raises `OnLongClickAction`.
    bool UseLongClickEvent = false; ///< With `UseHandleTime`: raise it once per press instead of repeatedly.
    bool UseDeselect = false;       ///< Presses raise the select and the deselect event in turn.
    bool isReadyGuide = false;      ///< For the game: true once the button is awake.

    EngineEvent<> OnSelectEvent;
    EngineEvent<> OnDeSelectEvent;

    Event<> OnClickAction;   ///< At an accepted press.
    Event<> OnClickUpAction; ///< At a release on the button, unless it was held or dragged.
    Event<> OnLongClickAction;

    const Ref<Graphic>& TargetGraphic() const { return mTargetGraphic; }
    void setTargetGraphic(Ref<Graphic> graphic) { mTargetGraphic = std::move(graphic); }

    /// Without one, the button uses a new asset's values.
    const Ref<PmrButtonScriptable>& ButtonScriptable() const { return mButtonScriptable; }
    void setButtonScriptable(Ref<PmrButtonScriptable> settings) { mButtonScriptable = std::move(settings); }

    /// What is scaled: the authored target if there is one, else what was set here, else the button's own transform.
    Ref<Engine::RectTransform> RectTransform();
    void setRectTransform(Ref<Engine::RectTransform> scaled) { _rectTransform = std::move(scaled); }

    bool Interactable() const { return m_Interactable; }
    /// Switching it off also resets the button.
    void setInteractable(bool interactable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

    /// Forgets the press and the cold time, and looks as it does at rest.
    void ResetButton();
    void ClearAction();

    /// Takes the rest scale from the design scale or, when that is zero, from the object unless it is too small.
    void SetInitialScale();
    static bool IsScaleTooSmall(float x, float y, float z);

    /// Starts watching for holds afresh, given `UseHandleTime`; for when that is switched on after the button is.
    void SetClickLongAction();
    void StopClickLongAction();

    /// Plays the scale step of a press or of a release, here and on the linked button.
    void DispatchTween(bool isDown);
    void DispatchTweenSub(bool isDown);

    /// Raises whichever of the select and deselect events is next.
    void DispatchReverseEvent();
    /// Selects, so that the next press deselects.
    void DispatchSelectEvent();

    /// Starts the cold time, if there is one and it is not running.
    void DispatchCold();
    /// Accepts presses again, if there is no cold time.
    void DispatchInternalCold();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static constexpr float k_PressedShade = 200.0f / 255.0f;

    bool hasColdTime() const;
    void PlayScaleTween(bool isDown);
    void OnReleaseTweenComplete();
    void Tint(Color color, float seconds) const;
    void ReturnToRest();
    void RestartHoldRoutine();
    Routine WatchForHold();
    Routine WaitOutColdTime();

    Ref<Graphic> mTargetGraphic;            ///< By default the graphic on the same object.
    Ref<Engine::RectTransform> targetTrans; ///< Optional: scaled instead of the button.
    Ref<PmrButtonScriptable> mButtonScriptable;
    Vector3 mDesignScale;       ///< The rest scale; zero for the object's own.
    float mColdTime = 0.0f;     ///< Seconds of game time; 0.1 or less is none.
    float mHandleTime = 2.0f;   ///< Seconds of holding before the hold action.
    float mDispatchTime = 0.2f; ///< Seconds between its repeats, which are a frame apart at the least.
    Color mPressedColor{k_PressedShade, k_PressedShade, k_PressedShade, 1.0f};
    bool m_Interactable = true;
    Ref<PmrButton> subPmrButton; ///< Optional: scales along with this one.

    Ref<Engine::RectTransform> _rectTransform;
    Vector3 m_StartScale = Vector3::one;
    bool isPointerOverButton = true; ///< Despite its name, true while the pointer is outside.
    bool clickDown = false;          ///< An accepted press has not been released.
    bool beginHandle = false;        ///< The hold timers are running.
    bool isTriggerLongClick = false; ///< The hold action has been raised during this press.
    bool inCold = false;             ///< Presses are refused.
    bool m_IsTellingSub = false;
    int deselectCount = 0;
    float tempTime = 0.0f; ///< Seconds of the cold time that have passed; 0 outside it.
    RoutineHandle m_LongRoutine;
    RoutineHandle m_ColdRoutine;
};

} // namespace Palomir
