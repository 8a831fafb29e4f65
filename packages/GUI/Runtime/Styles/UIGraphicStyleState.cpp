/*
 * Applies one authored look to a graphic, and finds such looks within a group. Apply runs a fixed
 * sequence: it switches the Selectable on the graphic's object, starts a punch or shake of the
 * scale when asked, then sets or clears the image's sprite material. The owning behaviour supplies
 * the sprite material group and takes over the started tween, so a state keeps nothing about the
 * graphic it was applied to. Material, colour and font keyword are only stored here; the behaviour
 * reads them and puts them on the graphic.
 */
#include "GUI/Runtime/Styles/UIGraphicStyleState.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Selectable.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/Styles/UIGraphicStyleStateBehaviour.h"
#include "Tween/Shortcuts.h"

namespace Palomir
{

PMR_REFLECT_ENUM(SelectableInteractableMode, DontCare, Disable, Enable);
PMR_REFLECT_ENUM(OnChangeStateAnimationMode, None, TweenPunchScale, TweenShakeScale);

PMR_REFLECT(UIGraphicStyleState, Asset)
{
    PMR_FIELD(m_StateName);
    PMR_FIELD(material);
    PMR_FIELD(applySpriteMaterial);
    PMR_FIELD(spriteMaterialGroupID);
    PMR_FIELD(spriteMaterialID);
    PMR_FIELD(fontMaterialKeyword);
    PMR_FIELD(color);
    PMR_FIELD(selectableInteractableMode);
    PMR_FIELD(onChangeStateEventMode);
    PMR_FIELD(m_Duration);
    PMR_FIELD(m_ChangeStateEvent_v0);
    PMR_FIELD(m_ChangeStateEvent_f0);
    PMR_FIELD(m_ChangeStateEvent_f1);
    PMR_FIELD(m_ChangeStateEvent_f2);
}

PMR_REFLECT(UIGraphicStyleStateGroup, Asset)
{
    PMR_FIELD(states);
    PMR_FIELD(aquireSpriteMaterialGroupFromWindows);
}

// The first call with an empty authored name stores the asset's name, which is why the method is
// not const. Renaming the asset after that no longer changes the result.
const std::string& UIGraphicStyleState::stateName()
{
    if (m_StateName.empty())
    {
        m_StateName = name();
    }
    return m_StateName;
}

bool UIGraphicStyleState::HasTween() const
{
    return onChangeStateEventMode == OnChangeStateAnimationMode::TweenPunchScale ||
           onChangeStateEventMode == OnChangeStateAnimationMode::TweenShakeScale;
}

void UIGraphicStyleState::Apply(const Ref<Graphic>& graphic, UIGraphicStyleStateBehaviour& owner,
                                bool runStateChangeAnim)
{
    ApplySelectableInteractableMode(graphic);
    ApplyOnChangeStateEventMode(graphic, owner, runStateChangeAnim);
    if (applySpriteMaterial)
    {
        ApplySpriteMaterial(graphic, owner);
    }
}

void UIGraphicStyleState::ApplySelectableInteractableMode(const Ref<Graphic>& graphic) const
{
    if (selectableInteractableMode == SelectableInteractableMode::DontCare || !graphic)
    {
        return;
    }
    if (const auto selectable = graphic->GetComponent<Selectable>())
    {
        selectable->interactable = selectableInteractableMode == SelectableInteractableMode::Enable;
    }
}

void UIGraphicStyleState::ApplyOnChangeStateEventMode(const Ref<Graphic>& graphic, UIGraphicStyleStateBehaviour& owner,
                                                      bool runStateChangeAnim) const
{
    if (!runStateChangeAnim || !graphic || !HasTween())
    {
        return;
    }
    // Both modes read the same fields: f0 is the vibrato of either, so 10.7 gives 10, while f1 is
    // a punch's elasticity but a shake's randomness.
    const int vibrato = ToInt<int>(m_ChangeStateEvent_f0);
    Tween tween;
    if (onChangeStateEventMode == OnChangeStateAnimationMode::TweenPunchScale)
    {
        tween = DOPunchScale(graphic->transform(), m_ChangeStateEvent_v0, m_Duration, vibrato, m_ChangeStateEvent_f1);
    }
    else
    {
        // HasTween has let only the two tween modes through, so this branch is the shake. A
        // further mode added to HasTween would land here too.
        ShakeSettings settings;
        settings.strength = m_ChangeStateEvent_v0;
        settings.vibrato = vibrato;
        settings.randomness = m_ChangeStateEvent_f1;
        settings.fadeOut = m_ChangeStateEvent_f2 > 0.0f;
        settings.mode = ShakeRandomnessMode::Full;
        tween = DOShakeScale(graphic->transform(), m_Duration, settings);
    }
    // The owner keeps the tween so that it can kill it when it is destroyed itself.
    owner.RegisterTween(tween);
}

void UIGraphicStyleState::ApplySpriteMaterial(const Ref<Graphic>& graphic, UIGraphicStyleStateBehaviour& owner) const
{
    const Ref<Image> image = graphic.As<Image>();
    if (!image)
    {
        return;
    }
    // An empty ID clears the image even when the owner has no group, so this test comes before the
    // group is fetched.
    if (spriteMaterialID.empty())
    {
        image->setMaterial(nullptr);
        image->setOverrideSprite(nullptr);
        return;
    }
    if (const Ref<PmrSpriteMaterialGroup>& materials = owner.spriteMaterialGroup())
    {
        // The optional is filled even when the group ID is empty, so the callee receives an empty
        // string and not an absent value.
        materials->Apply(std::optional<std::string_view>(spriteMaterialGroupID), spriteMaterialID, graphic);
    }
}

// Null entries are skipped. Comparing through stateName() means that a state without an authored
// name is found by its asset name, and has that name stored in passing.
bool UIGraphicStyleStateGroup::Find(std::string_view stateName, Ref<UIGraphicStyleState>& state) const
{
    for (const Ref<UIGraphicStyleState>& candidate : states)
    {
        if (candidate && candidate->stateName() == stateName)
        {
            state = candidate;
            return true;
        }
    }
    state = nullptr;
    return false;
}

// The number is compared with the enumerator's value: 2 finds the first state set to Enable, 0 the
// first left at DontCare, and 3 matches nothing and sets the result to null.
bool UIGraphicStyleStateGroup::Find(int selectState, Ref<UIGraphicStyleState>& state) const
{
    for (const Ref<UIGraphicStyleState>& candidate : states)
    {
        if (candidate && static_cast<int>(candidate->selectableInteractableMode) == selectState)
        {
            state = candidate;
            return true;
        }
    }
    state = nullptr;
    return false;
}

} // namespace Palomir
