// The child setters and tween shortcuts of `PmrWidgetBase`: each finds a child by name and forwards to the component
// that owns what it sets.

#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Dropdown.h"
#include "Engine/Canvas/Toggle.h"
#include "GUI/Runtime/Controls/PmrProgressbar.h"
#include "GUI/Runtime/Images/PmrImage.h"
#include "GUI/Runtime/Images/PmrImageLoader.h"
#include "GUI/Runtime/ItemIcons/PmrItemIcon.h"
#include "GUI/Runtime/Manager/PmrGUISettings.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/Styles/UIGraphicStyleStateBehaviour.h"
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxy.h"
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxyExtensions.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "GUI/Runtime/Widgets/PmrWidgetComponentCache.h"

namespace Palomir
{

namespace
{

// Logged by SetChildSpriteMaterialByName when m_SpriteMaterial is null; the text says that there
// is no SpriteMaterial picture.
constexpr std::string_view k_NoSpriteMaterial = "没有SpriteMaterial图片！";

// Shared last step of the sprite setters. Call it only after the new sprite has been applied,
// because the size is taken from what the image shows at that moment. With native false the child
// keeps the size it already has. A Ref<PmrImage> is accepted too, through its conversion to
// Ref<Image>.
void TakeNativeSize(const Ref<Image>& image, bool native)
{
    if (native)
    {
        image->SetNativeSize();
    }
}

} // namespace

// Texts and images.

Ref<Image> PmrWidgetBase::GetChildImage(std::string_view name)
{
    // The widget passes itself to the cache, so the name is looked up for this widget. The other
    // cached getters below work the same way.
    return widgetComponentCache()->GetChildImage(*this, name);
}

Ref<Graphic> PmrWidgetBase::GetChildGraphic(std::string_view name)
{
    return widgetComponentCache()->GetChildGraphic(*this, name);
}

// The first parameter is ignored, so the result depends on the name alone and a caller may pass
// anything there, null included.
Ref<PmrWidgetBase> PmrWidgetBase::GetChildWidgetBase(const Ref<Object>& /*any*/, std::string_view name)
{
    return widgetComponentCache()->GetChildWidgetBase(*this, name);
}

Ref<PmrImageLoader> PmrWidgetBase::GetChildImageLoader(std::string_view name)
{
    return widgetComponentCache()->GetChildImageLoader(*this, name);
}

// Goes through the cached Image look-up and then narrows the type, so there is no separate cache
// path for PmrImage. The child's Image has to be a PmrImage for the result to be usable.
Ref<PmrImage> PmrWidgetBase::GetChildPmrImage(std::string_view name)
{
    return GetChildImage(name).As<PmrImage>();
}

Ref<PmrItemIcon> PmrWidgetBase::GetChildItemIcon(std::string_view name)
{
    return widgetComponentCache()->GetChildItemIcon(*this, name);
}

// Reports through two channels: the bool result and the reference written to graphic.
// SetChildTextMaterialGroup tests both before it uses the text.
bool PmrWidgetBase::GetChildTextGraphic(std::string_view name, Ref<Graphic>& graphic)
{
    return widgetComponentCache()->GetChildTextGraphic(*this, name, graphic);
}

void PmrWidgetBase::SetChildText(std::string_view name, std::string_view text)
{
    widgetComponentCache()->SetChildText(*this, name, text);
}

void PmrWidgetBase::SetChildTextColor(std::string_view name, float r, float g, float b, float a)
{
    widgetComponentCache()->SetChildTextColor(*this, name, r, g, b, a);
}

void PmrWidgetBase::SetChildTextAlpha(std::string_view name, float alpha)
{
    widgetComponentCache()->SetChildTextAlpha(*this, name, alpha);
}

// The path is taken by value and moved on, so a caller that hands over a temporary pays for no
// extra copy. The child must have a PmrImageLoader, since the result is used at once.
void PmrWidgetBase::SetChildPmrImageSprite(std::string_view name, std::string assetPath)
{
    GetChildImageLoader(name)->SetSprite(std::move(assetPath));
}

void PmrWidgetBase::SetChildPmrImageIcon(std::string_view name, std::string iconName)
{
    GetChildImageLoader(name)->SetIcon(std::move(iconName));
}

// Sprite materials.

void PmrWidgetBase::SetChildSpriteMaterial(std::string_view name, std::int32_t setId, int index, bool native)
{
    const Ref<Image> image = GetChildImage(name);
    if (setId == 0)
    {
        m_SpriteMaterial->Apply(index, image);
    }
    else
    {
        m_SpriteMaterialGroup->Apply(setId, index, image);
    }
    // Must follow Apply: taken earlier, the size would be that of the sprite being replaced.
    TakeNativeSize(image, native);
}

// Entry names are resolved in m_SpriteMaterial alone; the group is not consulted here, even when
// the name is not found.
void PmrWidgetBase::SetChildSpriteMaterialByName(std::string_view name, std::string_view entryName, bool native)
{
    // Tested before the child is looked up, so a widget with no material logs the error and leaves
    // the child's sprite and size untouched.
    if (!m_SpriteMaterial)
    {
        PmrDebug::LogError(k_NoSpriteMaterial);
        return;
    }
    const Ref<Image> image = GetChildImage(name);
    m_SpriteMaterial->Apply(entryName, image);
    TakeNativeSize(image, native);
}

// Same choice by setId as in SetChildSpriteMaterial, but with the entry picked by name instead of
// by index.
void PmrWidgetBase::SetChildSpriteMaterialByName(std::string_view name, std::int32_t setId, std::string_view entryName,
                                                 bool native)
{
    // Set 0 is handed to the overload without a set, which brings its null check and error log
    // along. The return keeps the group from being applied on top.
    if (setId == 0)
    {
        SetChildSpriteMaterialByName(name, entryName, native);
        return;
    }
    const Ref<Image> image = GetChildImage(name);
    m_SpriteMaterialGroup->Apply(setId, entryName, image);
    TakeNativeSize(image, native);
}

// Picks the set by its name and the entry by its index; the overload below takes a name for both.
// Unlike the setters with a numeric setId, neither has a value that falls back to
// m_SpriteMaterial.
void PmrWidgetBase::SetChildSpriteMaterialGroup(std::string_view name, std::string_view setName, int index, bool native)
{
    const Ref<Image> image = GetChildImage(name);
    // The explicit optional selects the Apply overload that is keyed by a set name rather than by
    // a number.
    m_SpriteMaterialGroup->Apply(std::optional<std::string_view>(setName), index, image);
    TakeNativeSize(image, native);
}

// Despite its name, setId is text here and is passed on as the set's name, just like setName in
// the overload above.
void PmrWidgetBase::SetChildSpriteMaterialGroup(std::string_view name, std::string_view setId,
                                                std::string_view entryName, bool native)
{
    const Ref<Image> image = GetChildImage(name);
    m_SpriteMaterialGroup->Apply(std::optional<std::string_view>(setId), entryName, image);
    TakeNativeSize(image, native);
}

// Applies a group entry to a text instead of an image, so there is no native size step. A child
// that is missing or has no text is skipped without a log.
void PmrWidgetBase::SetChildTextMaterialGroup(std::string_view name, std::string_view setId, std::string_view entryName)
{
    // A child destroyed while listed has no text either; the text look-up would raise on it.
    Ref<Graphic> text;
    // The order of the tests matters: the transform check has to come first, because && then stops
    // before the text look-up is reached for a destroyed child.
    if (GetChildTransform(name) && GetChildTextGraphic(name, text) && text)
    {
        m_SpriteMaterialGroup->Apply(std::optional<std::string_view>(setId), entryName, text);
    }
}

// Here the PmrImage resolves the entry itself through its own SetSpriteMaterial; the widget's
// m_SpriteMaterial and m_SpriteMaterialGroup play no part. The child's Image must therefore be a
// PmrImage.
void PmrWidgetBase::SetChildImageSpriteMaterial(std::string_view name, std::string_view entryName, bool native)
{
    const Ref<PmrImage> image = GetChildPmrImage(name);
    image->SetSpriteMaterial(entryName);
    TakeNativeSize(image, native);
}

void PmrWidgetBase::SetChildImageSpriteMaterial(std::string_view name, int index, bool native)
{
    const Ref<PmrImage> image = GetChildPmrImage(name);
    image->SetSpriteMaterial(index);
    TakeNativeSize(image, native);
}

// Null is a normal answer, given at once when the widget has no m_SpriteMaterial, so callers must
// test it. SetChildDropdownOptions relies on this to build options without a picture.
const PmrSpriteMaterialData* PmrWidgetBase::GetSpriteMaterialData(std::string_view entryName) const
{
    return m_SpriteMaterial ? m_SpriteMaterial->GetSpriteMaterialData(entryName) : nullptr;
}

// Controls.

void PmrWidgetBase::SetButtonClick(std::string_view name, Action<> action)
{
    Ref<Button> button;
    if (TryGetChildComponent(name, button))
    {
        // Added with +=, not assigned, so handlers registered earlier stay in place. The other
        // event setters in this section do the same.
        button->onClick += std::move(action);
    }
}

void PmrWidgetBase::SetChildButtonOnClick(std::string_view name, Action<> action)
{
    GetChildComponent<Button>(name)->onClick += std::move(action);
}

// Leaves the slider's range alone, so the value is limited by whatever range is currently set. Use
// the overload with minValue and maxValue when the range has to change as well.
void PmrWidgetBase::SetChildSliderValue(std::string_view name, float value)
{
    GetChildComponent<Slider>(name)->setValue(value);
}

void PmrWidgetBase::SetChildSliderValue(std::string_view name, float value, float minValue, float maxValue)
{
    // The range first: a value set before it would be limited by the old range.
    const Ref<Slider> slider = GetChildComponent<Slider>(name);
    // For example, with an old range of 0 to 1 and a new one of 0 to 100, a value of 50 set first
    // would be cut to 1 and stay there.
    slider->SetRange(minValue, maxValue);
    slider->setValue(value);
}

void PmrWidgetBase::SetChildSliderOnValueChanged(std::string_view name, Action<float> action)
{
    GetChildComponent<Slider>(name)->onValueChanged += std::move(action);
}

void PmrWidgetBase::SetChildDropdownOnValueChanged(std::string_view name, Action<int> action)
{
    GetChildComponent<Dropdown>(name)->onValueChanged += std::move(action);
}

// Replaces the options of the dropdown from one flat list in which captions and sprite entry names
// alternate. {"A", "iconA", "B", "iconB"} gives two options: A with the sprite of iconA and B with
// that of iconB. An empty list leaves the dropdown with no options.
void PmrWidgetBase::SetChildDropdownOptions(std::string_view name, const std::vector<std::string>& texts)
{
    const Ref<Dropdown> dropdown = GetChildComponent<Dropdown>(name);
    std::vector<Dropdown::OptionData> options;
    options.reserve(texts.size() / 2);
    // Steps by two, so i always stands on a caption and i + 1 on its sprite entry.
    for (std::size_t i = 0; i < texts.size(); i += 2)
    {
        Dropdown::OptionData option{texts[i], nullptr};
        // Guards a list of odd length: in {"A", "iconA", "B"} the last pass has i = 2 and no
        // element 3, so B is added with its caption alone.
        if (i + 1 < texts.size())
        {
            // An unknown entry name, or a widget without m_SpriteMaterial, yields null and the
            // option keeps the null image it was built with. The caption is still added.
            if (const PmrSpriteMaterialData* entry = GetSpriteMaterialData(texts[i + 1]))
            {
                option.image = entry->sprite;
            }
        }
        options.push_back(std::move(option));
    }
    // AddOptions appends, so the old options have to be cleared first or the new ones would be
    // listed after them.
    dropdown->ClearOptions();
    dropdown->AddOptions(std::move(options));
}

void PmrWidgetBase::SetChildToggleOnValueChanged(std::string_view name, Action<bool> action)
{
    GetChildComponent<Toggle>(name)->onValueChanged += std::move(action);
}

// The look-up asks for PmrProgressbarBase, so the progress setters work with whichever concrete
// bar derives from it.
void PmrWidgetBase::SetChildProgressAnimate(std::string_view name, float target, float delay)
{
    GetChildComponent<PmrProgressbarBase>(name)->Animate(target, delay, 0);
}

void PmrWidgetBase::SetChildProgressValue(std::string_view name, float value)
{
    GetChildComponent<PmrProgressbarBase>(name)->setValue(value);
}

void PmrWidgetBase::SetChildProgressAnimateDuation(std::string_view name, int start, int end, float duration)
{
    GetChildComponent<PmrProgressbarBase>(name)->AnimateDuation(start, end, duration);
}

// Input fields.

Ref<InputFieldBase> PmrWidgetBase::FindInputField(std::string_view name)
{
    Ref<MeshInputField> meshField;
    if (TryGetChildComponent(name, meshField))
    {
        return meshField;
    }
    Ref<InputField> field;
    TryGetChildComponent(name, field);
    return field;
}

// Text, events, validator and keyboard type are reached through InputFieldBase, so this setter
// need not know which kind of field it found.
void PmrWidgetBase::SetChildInputField(std::string_view name, std::string text)
{
    if (const Ref<InputFieldBase> field = FindInputField(name))
    {
        field->setText(std::move(text));
    }
}

void PmrWidgetBase::SetChildInputFieldOnValueChanged(std::string_view name, Action<std::string> action)
{
    if (const Ref<InputFieldBase> field = FindInputField(name))
    {
        field->onValueChanged += std::move(action);
    }
}

void PmrWidgetBase::SetChildInputFieldOnSubmit(std::string_view name, Action<std::string> action)
{
    if (const Ref<InputFieldBase> field = FindInputField(name))
    {
        field->onSubmit += std::move(action);
    }
}

// Adds a validator without losing the one already set. A null validator is ignored and does not
// clear the existing one.
void PmrWidgetBase::SetChildInputFieldOnValidateInput(std::string_view name, InputFieldBase::OnValidateInput validator)
{
    const Ref<InputFieldBase> field = FindInputField(name);
    if (!field || !validator)
    {
        return;
    }
    // Copied out before the field's validator is overwritten, since the joined function below has
    // to own the earlier one.
    InputFieldBase::OnValidateInput previous = field->onValidateInput;
    if (!previous)
    {
        field->onValidateInput = std::move(validator);
        return;
    }
    // Like joined delegates: each runs, and the last one's character is the answer. One bound to an object that is
    // gone is passed over, as the field passes over a lone one, rather than answering 0 and dropping the character.
    field->onValidateInput = [previous = std::move(previous),
                              validator = std::move(validator)](const std::string& text, int index, char32_t added) {
        // Both validators receive the typed character itself; the second does not see the first
        // one's answer. If the first turns 'a' into 'A' and the second returns its input, the
        // result is 'a'. When the second is gone the answer is 'A', and when both are gone the
        // typed character passes unchanged.
        const char32_t earlier = previous ? previous(text, index, added) : added;
        return validator ? validator(text, index, added) : earlier;
    };
}

// Looks for a MeshInputField directly rather than through FindInputField, because the event is
// reached through that class. A child with a plain InputField is skipped.
void PmrWidgetBase::SetChildInputFieldOnTouchScreenKeyboardStatusChanged(std::string_view name,
                                                                         Action<TouchScreenKeyboardStatus> action)
{
    Ref<MeshInputField> field;
    if (TryGetChildComponent(name, field))
    {
        field->onTouchScreenKeyboardStatusChanged += std::move(action);
    }
}

void PmrWidgetBase::SetChildInputFieldTouchScreenKeyboardType(std::string_view name,
                                                              TouchScreenKeyboardType keyboardType)
{
    if (const Ref<InputFieldBase> field = FindInputField(name))
    {
        field->keyboardType = keyboardType;
    }
}

// Each kind of field has its own InputType enumeration, so the type of the argument selects the
// overload and with it the component that is looked for. A child with the other kind of field is
// left unchanged.
void PmrWidgetBase::SetChildInputFieldInputType(std::string_view name, MeshInputField::InputType inputType)
{
    Ref<MeshInputField> field;
    if (TryGetChildComponent(name, field))
    {
        field->inputType = inputType;
    }
}

void PmrWidgetBase::SetChildInputFieldInputType(std::string_view name, InputField::InputType inputType)
{
    Ref<InputField> field;
    if (TryGetChildComponent(name, field))
    {
        field->inputType = inputType;
    }
}

// Despite the shared name, this overload sets characterValidation and leaves inputType as it is.
// The enumeration passed by the caller decides which of the two is changed.
void PmrWidgetBase::SetChildInputFieldInputType(std::string_view name, InputField::CharacterValidation validation)
{
    Ref<InputField> field;
    if (TryGetChildComponent(name, field))
    {
        field->characterValidation = validation;
    }
}

// The MeshInputField counterpart of the characterValidation overload above; it does not touch
// inputType either.
void PmrWidgetBase::SetChildTextMesh_InputFieldInputType(std::string_view name,
                                                         MeshInputField::CharacterValidation validation)
{
    Ref<MeshInputField> field;
    if (TryGetChildComponent(name, field))
    {
        field->characterValidation = validation;
    }
}

// Style states.

void PmrWidgetBase::SetChildGraphicStyleState(std::string_view name, const std::string& stateName,
                                              std::string_view stateGroupName, bool reset, bool runStateChangeAnim)
{
    Ref<UIGraphicStyleStateBehaviour> behaviour;
    const TryGetAndAddResult result = TryGetAndAddChildComponent(name, behaviour);
    if (result == TryGetAndAddResult::Error || !behaviour)
    {
        return;
    }
    // Only a newly added behaviour is given a group here, taken from the default groups in the GUI
    // settings.
    if (result == TryGetAndAddResult::Add)
    {
        Ref<UIGraphicStyleStateGroup> chosen;
        if (const Ref<PmrGUISettings> settings = PmrGUISettings::Instance())
        {
            for (const Ref<UIGraphicStyleStateGroup>& group : settings->defaultStyleStateGroups())
            {
                // An empty group name accepts the first group that is not null; otherwise the name
                // must match exactly. With groups null, "Dark" and "Light", an empty name picks
                // "Dark" and "Light" picks the third. List order therefore decides the default,
                // and also which of two equal names is used.
                if (group && (stateGroupName.empty() || group->name() == stateGroupName))
                {
                    chosen = group;
                    break;
                }
            }
        }
        // Reached both when no group matches and when there is no settings instance. The state is
        // not applied in either case.
        if (!chosen)
        {
            PmrDebug::LogError("Unable to find state group " + std::string(stateGroupName));
            return;
        }
        // The group and its flag are set before Apply below, so that the state name is resolved
        // against the chosen group.
        behaviour->group = chosen;
        behaviour->aquireSpriteMaterialGroupFromWindows = chosen->aquireSpriteMaterialGroupFromWindows;
    }
    behaviour->Apply(stateName, reset, runStateChangeAnim);
}

// Tween proxies.

int PmrWidgetBase::AddTweenProxyToCache(const Ref<TweenProxy>& proxy)
{
    return tweenProxyCache()->AddTweenProxyToCache(proxy);
}

void PmrWidgetBase::KillTweenProxyWithId(int id, bool complete)
{
    // Reads the member directly instead of calling tweenProxyCache(), and does nothing when it is
    // null: without a cache there is no proxy to act on. The stop, loop and kill-all calls follow
    // the same pattern.
    if (const Ref<TweenProxyCache> cache = m_TweenProxyCache)
    {
        cache->KillTweenProxyWithId(id, complete);
    }
}

void PmrWidgetBase::StopTweenProxyWidthId(int id)
{
    if (const Ref<TweenProxyCache> cache = m_TweenProxyCache)
    {
        cache->StopTweenProxyWidthId(id);
    }
}

void PmrWidgetBase::SetTweenerProxySetLoops(int id, int loops, LoopType loopType)
{
    if (const Ref<TweenProxyCache> cache = m_TweenProxyCache)
    {
        cache->SetTweennerProxySetLoops(id, loops, loopType);
    }
}

void PmrWidgetBase::KillAllTweenProxy()
{
    if (const Ref<TweenProxyCache> cache = m_TweenProxyCache)
    {
        cache->KillAllTweenProxy();
    }
}

// Searches the given scene object itself, whereas GetChildTweenAnimation finds a child of this
// widget by name. The scene object must not be null.
Ref<TweenAnimation> PmrWidgetBase::GetTweenAnimation(const Ref<SceneObject>& sceneObject)
{
    return sceneObject->GetComponent<TweenAnimation>();
}

Ref<TweenAnimation> PmrWidgetBase::GetChildTweenAnimation(std::string_view name)
{
    return GetChildComponent<TweenAnimation>(name);
}

// Registers a new proxy in the widget's cache and hands the same proxy back, so that a shortcut
// can create, record and return it in one expression. This is what lets KillAllTweenProxy reach
// tweens started by the shortcuts. The id is dropped; a caller who needs it has to use
// AddTweenProxyToCache. As a template, it must be defined before the shortcuts that instantiate it
// for TweenerProxy and SequenceProxy.
template <class Proxy>
Ref<Proxy> PmrWidgetBase::Keep(Ref<Proxy> proxy)
{
    AddTweenProxyToCache(proxy);
    return proxy;
}

// Tween shortcuts.

Ref<TweenerProxy> PmrWidgetBase::DOMove(const Ref<Transform>& target, float x, float y, float z, float duration,
                                        bool snapping)
{
    return Keep(TweenProxyExtensions::DOMove(target, {x, y, z}, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOLocalMove(const Ref<Transform>& target, float x, float y, float z, float duration,
                                             bool snapping)
{
    return Keep(TweenProxyExtensions::DOLocalMove(target, {x, y, z}, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOLocalMoveX(const Ref<Transform>& target, float endValue, float duration,
                                              bool snapping)
{
    return Keep(TweenProxyExtensions::DOLocalMoveX(target, endValue, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOLocalMoveY(const Ref<Transform>& target, float endValue, float duration,
                                              bool snapping)
{
    return Keep(TweenProxyExtensions::DOLocalMoveY(target, endValue, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOLocalMoveZ(const Ref<Transform>& target, float endValue, float duration,
                                              bool snapping)
{
    return Keep(TweenProxyExtensions::DOLocalMoveZ(target, endValue, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DORotate(const Ref<Transform>& target, float x, float y, float z, float duration,
                                          RotateMode mode)
{
    return Keep(TweenProxyExtensions::DORotate(target, {x, y, z}, duration, mode));
}

Ref<TweenerProxy> PmrWidgetBase::DOLocalRotate(const Ref<Transform>& target, float x, float y, float z, float duration,
                                               RotateMode mode)
{
    return Keep(TweenProxyExtensions::DOLocalRotate(target, {x, y, z}, duration, mode));
}

Ref<TweenerProxy> PmrWidgetBase::DOScale(const Ref<Transform>& target, float endValue, float duration)
{
    return Keep(TweenProxyExtensions::DOScale(target, endValue, duration));
}

Ref<TweenerProxy> PmrWidgetBase::DOScaleX(const Ref<Transform>& target, float endValue, float duration)
{
    return Keep(TweenProxyExtensions::DOScaleX(target, endValue, duration));
}

Ref<TweenerProxy> PmrWidgetBase::DOScaleY(const Ref<Transform>& target, float endValue, float duration)
{
    return Keep(TweenProxyExtensions::DOScaleY(target, endValue, duration));
}

Ref<TweenerProxy> PmrWidgetBase::DOScaleZ(const Ref<Transform>& target, float endValue, float duration)
{
    return Keep(TweenProxyExtensions::DOScaleZ(target, endValue, duration));
}

Ref<TweenerProxy> PmrWidgetBase::DOLookAt(const Ref<Transform>& target, Vector3 towards, float duration,
                                          AxisConstraint axisConstraint, std::optional<Vector3> up)
{
    return Keep(TweenProxyExtensions::DOLookAt(target, towards, duration, axisConstraint, up));
}

// The jumps return a SequenceProxy instead of a TweenerProxy; Keep is a template so that this type
// is preserved for the caller.
Ref<SequenceProxy> PmrWidgetBase::DOJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower, int numJumps,
                                         float duration, bool snapping)
{
    return Keep(TweenProxyExtensions::DOJump(target, endValue, jumpPower, numJumps, duration, snapping));
}

Ref<SequenceProxy> PmrWidgetBase::DOLocalJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower,
                                              int numJumps, float duration, bool snapping)
{
    return Keep(TweenProxyExtensions::DOLocalJump(target, endValue, jumpPower, numJumps, duration, snapping));
}

// The randomness mode is fixed to Full here and in the rotation and scale shakes, so callers
// cannot choose it. DOShakeAnchorPos is the exception and takes it as a parameter.
Ref<TweenerProxy> PmrWidgetBase::DOShakePosition(const Ref<Transform>& target, float duration, float strength,
                                                 int vibrato, float randomness, bool snapping, bool fadeOut)
{
    return Keep(TweenProxyExtensions::DOShakePosition(target, duration, strength, vibrato, randomness, snapping,
                                                      fadeOut, ShakeRandomnessMode::Full));
}

Ref<TweenerProxy> PmrWidgetBase::DOShakeRotation(const Ref<Transform>& target, float duration, float strength,
                                                 int vibrato, float randomness, bool fadeOut)
{
    return Keep(TweenProxyExtensions::DOShakeRotation(target, duration, strength, vibrato, randomness, fadeOut,
                                                      ShakeRandomnessMode::Full));
}

Ref<TweenerProxy> PmrWidgetBase::DOShakeScale(const Ref<Transform>& target, float duration, float strength, int vibrato,
                                              float randomness, bool fadeOut)
{
    return Keep(TweenProxyExtensions::DOShakeScale(target, duration, strength, vibrato, randomness, fadeOut,
                                                   ShakeRandomnessMode::Full));
}

Ref<TweenerProxy> PmrWidgetBase::DOPunchPosition(const Ref<Transform>& target, Vector3 punch, float duration,
                                                 int vibrato, float elasticity, bool snapping)
{
    return Keep(TweenProxyExtensions::DOPunchPosition(target, punch, duration, vibrato, elasticity, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOPunchRotation(const Ref<Transform>& target, Vector3 punch, float duration,
                                                 int vibrato, float elasticity)
{
    return Keep(TweenProxyExtensions::DOPunchRotation(target, punch, duration, vibrato, elasticity));
}

Ref<TweenerProxy> PmrWidgetBase::DOPunchScale(const Ref<Transform>& target, Vector3 punch, float duration, int vibrato,
                                              float elasticity)
{
    return Keep(TweenProxyExtensions::DOPunchScale(target, punch, duration, vibrato, elasticity));
}

Ref<TweenerProxy> PmrWidgetBase::DOColor(const Ref<Graphic>& target, float r, float g, float b, float a, float duration)
{
    return Keep(TweenProxyExtensions::DOColor(target, {r, g, b, a}, duration));
}

Ref<TweenerProxy> PmrWidgetBase::DOFade(const Ref<Graphic>& target, float endValue, float duration)
{
    return Keep(TweenProxyExtensions::DOFade(target, endValue, duration));
}

// The same fade for a CanvasGroup; the type of the target chooses between this overload and the
// one for a single Graphic.
Ref<TweenerProxy> PmrWidgetBase::DOFade(const Ref<CanvasGroup>& target, float endValue, float duration)
{
    return Keep(TweenProxyExtensions::DOFade(target, endValue, duration));
}

Ref<TweenerProxy> PmrWidgetBase::DOValue(const Ref<Slider>& target, float endValue, float duration, bool snapping)
{
    return Keep(TweenProxyExtensions::DOValue(target, endValue, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOAnchorPosX(const Ref<RectTransform>& target, float endValue, float duration,
                                              bool snapping)
{
    return Keep(TweenProxyExtensions::DOAnchorPosX(target, endValue, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOAnchorPosY(const Ref<RectTransform>& target, float endValue, float duration,
                                              bool snapping)
{
    return Keep(TweenProxyExtensions::DOAnchorPosY(target, endValue, duration, snapping));
}

Ref<TweenerProxy> PmrWidgetBase::DOAnchorPos(const Ref<RectTransform>& target, float x, float y, float duration,
                                             bool snapping)
{
    return Keep(TweenProxyExtensions::DOAnchorPos(target, {x, y}, duration, snapping));
}

// Passes the caller's randomnessMode through unchanged, unlike the three Transform shakes above.
Ref<TweenerProxy> PmrWidgetBase::DOShakeAnchorPos(const Ref<RectTransform>& target, float duration, float strength,
                                                  int vibrato, float randomness, bool snapping, bool fadeOut,
                                                  ShakeRandomnessMode randomnessMode)
{
    return Keep(TweenProxyExtensions::DOShakeAnchorPos(target, duration, strength, vibrato, randomness, snapping,
                                                       fadeOut, randomnessMode));
}

Ref<TweenerProxy> PmrWidgetBase::DOSizeDelta(const Ref<RectTransform>& target, float x, float y, float duration,
                                             bool snapping)
{
    return Keep(TweenProxyExtensions::DOSizeDelta(target, {x, y}, duration, snapping));
}

} // namespace Palomir
