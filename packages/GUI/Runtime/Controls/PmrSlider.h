#pragma once

#include "Engine/Canvas/PointerEvents.h"
#include "Engine/Canvas/Slider.h"
#include "GUI/Runtime/Buttons/PmrButton.h"
#include "GUI/Runtime/Images/PmrImage.h"
#include "TextMesh/MeshText.h"

#include <string>

namespace Palomir
{

using Engine::IDragHandler;
using Engine::IPointerDownHandler;
using Engine::IPointerUpHandler;
using Engine::MeshText;
using Engine::PointerEvent;
using Engine::Slider;

/// A quantity picker: a slider in whole steps with minus, plus and max buttons, a count label and a tip shown while
/// dragging. The buttons that cannot be used at an end of the range look grey.
class PmrSlider : public Behaviour, public IDragHandler
{
    PMR_DESCRIBED;

public:
    Ref<PmrButton> SubBtn;
    Ref<PmrButton> AddBtn;
    Ref<PmrButton> MaxBtn;
    Ref<PmrImage> SubImg; ///< Optional.
    Ref<PmrImage> AddImg; ///< Optional.
    Ref<MeshText> MaxBtnText;
    Ref<Slider> UseProgressSlider; ///< The slider on the same object unless set.
    Ref<MeshText> Count;
    bool UseTip = false;
    Ref<SceneObject> CountTip; ///< Shown only while dragging.
    Ref<MeshText> Count2;
    std::string colorMatName = "sub&add";
    int curCount = 0;
    Action<int> valueChangecallBack;
    int totalCount = 0;
    bool hasInit = false;

    int Value() const { return curCount; }

    void ResetSlider(int maxValue, Action<int> callback, int curValue);
    void ResetSliderUI();
    void OnClickAdd();
    void OnClickSub();
    void OnClickMax();
    void OnSliderValueChange(float value);
    void ChangeSliderUI_Max(bool isMax);
    void ChangeSliderUI_Min(bool isMin);
    void ControlMinView(bool isShow);
    void ControlMaxView(bool isShow);

    void OnBeginDrag(const PointerEvent& event) override;
    /// The slider on the object moves itself.
    void OnDrag(const PointerEvent& event) override {}
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCount() const;
};

/// A value and its maximum as "{0}/{1}" beside a slider.
class PmrSimpleSlider : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool m_AutoRefreshTextWithDefaultFormat = false;
    Ref<MeshText> m_Text;
    Ref<Slider> m_Slider;

    /// The maximum first, then the value.
    void SetValue(float curValue, float maxValue);
    void SetValue(float curValue);
    void SetText(std::string text);
    void SetTextWithDefaultFormat();
};

/// Hands the pointer and drag notifications of its object to the game's callbacks.
class UIDragControler : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler
{
    PMR_DESCRIBED;

public:
    Action<const PointerEvent&> onPointerDown;
    Action<const PointerEvent&> onPointerUp;
    Action<const PointerEvent&> onBeginDrag;
    Action<const PointerEvent&> onDrag;
    Action<const PointerEvent&> onEndDrag;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
};

} // namespace Palomir
