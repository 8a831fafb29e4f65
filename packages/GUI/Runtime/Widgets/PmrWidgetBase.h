#pragma once

#include "AssetPackageSupport/Runtime/Handles/AssetHandleHolder.h"
#include "Core/Runtime/Scripts/PmrBehaviourInternal.h"
#include "Core/Runtime/UI/ISpriteMaterialGroupOwner.h"
#include "Core/Runtime/UI/ITweenGraphController.h"
#include "Core/Runtime/UI/ITweenGraphEventHandler.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Objects/EngineEvent.h"
#include "GUI/Runtime/Transitions/UITransitionConfig.h"
#include "GUI/Runtime/Widgets/GUIVisibleModule.h"
#include "GUI/Runtime/Widgets/IPmrWidget.h"
#include "GUI/Runtime/Widgets/IPmrWidgetScript.h"
#include "TextMesh/MeshInputField.h"
#include "Tween/Shortcuts.h"
#include "Tween/TweenAnimation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class ClipAnimator;
}

namespace Palomir
{

class PmrImage;
class PmrImageLoader;
class PmrItemIcon;
class PmrRedDot;
class PmrRedDotGroupBehaviour;
class PmrSpriteMaterial;
class PmrSpriteMaterialGroup;
class PmrWidgetComponentCache;
class SequenceProxy;
class TweenerProxy;
class TweenProxy;
class TweenProxyCache;
struct PmrSpriteMaterialData;

/// One named child that a widget lists. An entry authored without a name takes its transform's object name when it is
/// first walked, and keeps it.
struct PmrChildWidget
{
    std::string widgetName;
    Ref<Transform> transform;
    std::string widgetType; ///< Informational.

    /// The child name for an object name: the part before the first '#' after the first character, with every '(', ')'
    /// and blank made '_'; a name without such a '#' as it is.
    static std::string SyncName(const Ref<Transform>& transform);
};

enum class TryGetAndAddResult : std::int32_t
{
    Error = 0,
    Get = 1,
    Add = 2,
};

/// The event texts of widgets. The first four are the event types a widget handles itself in
/// `InvokeTweenGraphEvent`; the others are names for the game code.
struct PmrWidgetStringEventKeys
{
    static constexpr std::string_view UITransitionPlayFoward = "UITransition.PlayFoward";
    static constexpr std::string_view UITransitionPlayBackward = "UITransition.PlayBackward";
    static constexpr std::string_view WidgetInvisible = "Widget.Invisible";
    static constexpr std::string_view WidgetVisible = "Widget.Visible";
    static constexpr std::string_view WidgetOnLoad = "Widget.OnLoad";
    static constexpr std::string_view WidgetOnHide = "Widget.OnHide";
    static constexpr std::string_view WidgetOnReparent = "Widget.OnReparent";
    static constexpr std::string_view WidgetOnShow = "Widget.OnShow";
    static constexpr std::string_view WidgetEnter = "Widget.Enter";
    static constexpr std::string_view WidgetExit = "Widget.Exit";
};

/// The component at the root of every widget: a window, a panel, a list cell or a plain widget. The game code binds a
/// widget script to it and then drives the widget through it: it finds named children, creates child widgets from
/// templates, and hides, shows and animates the widget.
///
/// It owns its pooled component cache and visibility module, its tween proxies and the asset handle of the template it
/// was made from, and gives them all back when destroyed. Children are found by a walk of the authored list; a name
/// that is not listed raises an error. The tween-graph controller and the clip animator are looked up once, and their
/// absence is remembered.
class PmrWidgetBase : public PmrBehaviourInternal,
                      public IPmrWidget,
                      public ITweenGraphEventHandler,
                      public ISpriteMaterialGroupOwner
{
    PMR_DESCRIBED;

public:
    PmrWidgetBase();

    // Script binding.
    /// Also stores the script as `widgetScript` when it is a widget script.
    void BindTargetScript(const Ref<IPmrBehaviourScript>& script) override;
    void UnbindTargetScript() override;
    const Ref<IPmrWidgetScript>& widgetScript() const { return m_WidgetScript; }
    /// Switches this component and, when it has one, the update relay of its scripts.
    void EnableBehaviours(bool enabled);

    // The component cache.
    void Initialize();
    const Ref<PmrWidgetComponentCache>& widgetComponentCache();
    void InitializeWidgetComponentCache();
    void ReleaseWidgetComponentCache();

    // Child lookup.
    const std::string& name() const override;
    /// True with the child, or raises the error of an unlisted name; never false.
    virtual bool TryGetChildTransform(std::string_view name, Ref<Transform>& transform);
    Ref<Transform> GetChildTransform(std::string_view name) override;
    bool TryGetChildSceneObject(std::string_view name, Ref<SceneObject>& sceneObject);
    Ref<SceneObject> GetChildSceneObject(std::string_view name);
    Ref<Component> GetCommonComponent(std::string_view name, std::string_view typeName) override;
    Ref<Component> GetCommonComponent(std::string_view name, const Type& type) override;
    bool TryGetChildComponent(std::string_view name, const Type& type, Ref<Component>& component) override;
    using IPmrWidget::GetCommonComponent;
    using IPmrWidget::TryGetChildComponent;
    /// Raises "Unable to find ChildComponent Of " and the name when the child has none.
    Ref<Component> GetChildComponent(std::string_view name, const Type& type);
    template <class T>
    Ref<T> GetChildComponent(std::string_view name)
    {
        return GetChildComponent(name, TypeOf<T>()).template Cast<T>();
    }
    /// Adds a component of that type to the child when it has none.
    TryGetAndAddResult TryGetAndAddChildComponent(std::string_view name, const Type& type, Ref<Component>& component);
    template <class T>
    TryGetAndAddResult TryGetAndAddChildComponent(std::string_view name, Ref<T>& component)
    {
        Ref<Component> found;
        const TryGetAndAddResult result = TryGetAndAddChildComponent(name, TypeOf<T>(), found);
        component = found.template As<T>();
        return result;
    }
    /// Replaces every entry of that name, then empties the component cache.
    virtual void SetChildTransform(std::string_view name, const Ref<Transform>& transform);
    virtual void SetChildActive(std::string_view name, bool active);
    const std::vector<PmrChildWidget>& childTransformArray() const { return m_ChildTransformArray; }

    const Ref<Transform>& cachedTransform();
    Vector3 WorldPos();
    void setWorldPos(Vector3 position);
    Ref<SceneObject> sceneObject() const override;

    // Templates and child windows.
    /// The first template of that object name, or none.
    Ref<SceneObject> GetTemplate(std::string_view name) const;
    /// Raises `RangeError` outside the templates.
    Ref<SceneObject> GetTemplate(int index) const;
    /// A clone of the template under the child, keeping its local placement, counted as a live clone.
    Ref<Transform> CreateFromTemplate(std::string_view templateName, std::string_view childName);
    Ref<SceneObject> InstantiateTemplate(std::string_view templateName, std::string_view childName);
    /// None when the clone has a plain transform.
    Ref<RectTransform> CreateFromRectTransformTemplate(std::string_view templateName, std::string_view childName);
    Ref<RectTransform> CreateFromRectTransformTemplate(std::string_view templateName, std::string_view childName,
                                                       Vector2 anchoredPosition);
    /// Activates a clone that is not active itself, when asked.
    Ref<PmrWidgetBase> CreateWidgetFromTemplate(std::string_view templateName, std::string_view childName,
                                                bool setActive);
    Ref<SceneObject> GetComponentTemplate(std::string_view name) const;
    Ref<Transform> CreateFromComponentTemplate(std::string_view name, std::string_view childName);
    Ref<Transform> CreateFromComponentTemplate(std::string_view name, const Ref<Transform>& parent);
    Ref<SceneObject> InstantiateComponentTemplate(std::string_view name, std::string_view childName);
    Ref<SceneObject> InstantiateComponentTemplate(std::string_view name, const Ref<Transform>& parent);
    /// Makes the own transform the child-window root when none is authored.
    void SetChildWindowDefaultRoot();
    /// Like `TryGetChildTransform` over the child-window parents, but false for an unlisted name.
    virtual bool TryGetChildWindowParent(std::string_view name, Ref<Transform>& transform);

    // Visibility, tween graphs and the clip animator.
    /// Takes the visibility module on first use, hide or show.
    void SetVisible(bool visible);
    const Ref<GUIVisibleModule>& guiVisibleModule() const { return m_GUIVisibleModule; }
    void InvokeTweenGraphEvent(std::string_view type, std::string_view name) override;
    const CanvasGroupInteractableChange& onCanvasGroupInteractableChange() const override
    {
        return m_OnCanvasGroupInteractableChange;
    }
    void setOnCanvasGroupInteractableChange(CanvasGroupInteractableChange action)
    {
        m_OnCanvasGroupInteractableChange = std::move(action);
    }
    /// The answer of the tween-graph controller on this object, or false when there is none.
    virtual bool SwitchTweenGraph(std::string graphName, bool rewindOldGraph, bool playNewGraph);
    virtual void OnDestroyTweenGraphEvent();
    /// Plays every transition of that group in the active hierarchy. A widget whose first call found none never
    /// searches again.
    void PlayUITransition(std::string_view groupName, UITransitionPlayMode playMode);
    bool hasUITransition() const { return m_HasUITransition; }
    virtual bool TryCachedClipAnimator();
    bool hasClipAnimatorPlayer() const { return m_HasClipAnimatorPlayer; }
    /// Plays the clip animator of this object with `OnAnimatorComplete` as its completion callback.
    virtual void PlayShowClipAnimator();
    /// Called by animation events bound in the editor or by the game code.
    void ClipAnimatorPlayerEventTrigger(std::string_view text);
    void EngineAnimatorComplete();

    /// The badge of that object name in the red-dot group of this object, which is looked up once found. Raises
    /// `FileNotFoundError` when the object has no group or the group no such badge.
    Ref<PmrRedDot> GetRedDot(std::string_view name);

    // Sprite materials.
    /// An empty set id applies the entry of the widget's own sprite material, else that of the set in its group.
    void Apply(const std::string& groupId, const std::string& materialId, const Ref<Image>& image) override;
    /// The widget's sprite-material group, which style states below it may take.
    const Ref<PmrSpriteMaterialGroup>& spriteMaterialGroup() const { return m_SpriteMaterialGroup; }

    /// The tween proxies of this widget, made on first use.
    const Ref<TweenProxyCache>& tweenProxyCache();

    // Child setters. Each finds the child by name, so an empty name is the widget itself and an unlisted one raises
    // the look-up's error. Those that try a component first (a button's click, the input fields, a text's material)
    // do nothing on a child without it; for the others that is the caller's error, and raises.

    // Texts and images, through the component cache.
    virtual Ref<Image> GetChildImage(std::string_view name);
    /// The first graphic of the child's active hierarchy; not cached.
    Ref<Graphic> GetChildGraphic(std::string_view name);
    /// The first argument is not read: the widget is the owner.
    Ref<PmrWidgetBase> GetChildWidgetBase(const Ref<Object>& any, std::string_view name);
    Ref<PmrImageLoader> GetChildImageLoader(std::string_view name);
    /// The child's image when it is a `PmrImage`, else none.
    Ref<PmrImage> GetChildPmrImage(std::string_view name);
    Ref<PmrItemIcon> GetChildItemIcon(std::string_view name);
    bool GetChildTextGraphic(std::string_view name, Ref<Graphic>& graphic);
    void SetChildText(std::string_view name, std::string_view text);
    void SetChildTextColor(std::string_view name, float r, float g, float b, float a);
    void SetChildTextAlpha(std::string_view name, float alpha);
    /// The child's image loader loads the sprite at that asset path.
    void SetChildPmrImageSprite(std::string_view name, std::string assetPath);
    /// The child's image loader shows that icon.
    void SetChildPmrImageIcon(std::string_view name, std::string iconName);

    // Sprite materials: the widget's own sprite material and its group. Each applies an entry to the child's image
    // and then, when `native`, gives the image its native size.
    /// Set id 0 is the own sprite material, any other the group's set of that integer id.
    void SetChildSpriteMaterial(std::string_view name, std::int32_t setId, int index, bool native);
    /// The own sprite material's entry; without one it logs an error and does nothing.
    void SetChildSpriteMaterialByName(std::string_view name, std::string_view entryName, bool native);
    /// Set id 0 is the own sprite material, any other the group's set of that integer id.
    void SetChildSpriteMaterialByName(std::string_view name, std::int32_t setId, std::string_view entryName,
                                      bool native);
    /// The entry at the index of the group's set of that asset name.
    void SetChildSpriteMaterialGroup(std::string_view name, std::string_view setName, int index, bool native);
    /// The named entry of the group's set of that id; an empty id is the group's first set.
    void SetChildSpriteMaterialGroup(std::string_view name, std::string_view setId, std::string_view entryName,
                                     bool native);
    /// The same on the child's text, when it has one.
    void SetChildTextMaterialGroup(std::string_view name, std::string_view setId, std::string_view entryName);
    /// The child's `PmrImage` applies that entry of its own sprite material.
    void SetChildImageSpriteMaterial(std::string_view name, std::string_view entryName, bool native);
    void SetChildImageSpriteMaterial(std::string_view name, int index, bool native);
    /// The own sprite material's entry of that name, or none.
    const PmrSpriteMaterialData* GetSpriteMaterialData(std::string_view entryName) const;

    // Controls. An added action joins the control's event; earlier listeners stay.
    /// Nothing when the child carries no button.
    void SetButtonClick(std::string_view name, Action<> action);
    void SetChildButtonOnClick(std::string_view name, Action<> action);
    void SetChildSliderValue(std::string_view name, float value);
    /// Sets the range first, so that the value is limited by the new range.
    void SetChildSliderValue(std::string_view name, float value, float minValue, float maxValue);
    void SetChildSliderOnValueChanged(std::string_view name, Action<float> action);
    void SetChildDropdownOnValueChanged(std::string_view name, Action<int> action);
    /// Replaces the options with pairs of texts: an option's text, then the name of the own sprite material's entry
    /// whose sprite it shows. A last text without its pair gives an option without a sprite.
    void SetChildDropdownOptions(std::string_view name, const std::vector<std::string>& texts);
    void SetChildToggleOnValueChanged(std::string_view name, Action<bool> action);
    /// The child's progress bar animates towards the target after the delay.
    void SetChildProgressAnimate(std::string_view name, float target, float delay);
    void SetChildProgressValue(std::string_view name, float value);
    void SetChildProgressAnimateDuation(std::string_view name, int start, int end, float duration);

    // Input fields: the child's mesh-text field, else its older one; nothing when it has neither.
    void SetChildInputField(std::string_view name, std::string text);
    void SetChildInputFieldOnValueChanged(std::string_view name, Action<std::string> action);
    void SetChildInputFieldOnSubmit(std::string_view name, Action<std::string> action);
    /// Joins the field's validator: every validator runs, and the last one's character is used.
    void SetChildInputFieldOnValidateInput(std::string_view name, InputFieldBase::OnValidateInput validator);
    /// The mesh-text field only.
    void SetChildInputFieldOnTouchScreenKeyboardStatusChanged(std::string_view name,
                                                              Action<TouchScreenKeyboardStatus> action);
    void SetChildInputFieldTouchScreenKeyboardType(std::string_view name, TouchScreenKeyboardType keyboardType);
    void SetChildInputFieldInputType(std::string_view name, MeshInputField::InputType inputType);
    void SetChildInputFieldInputType(std::string_view name, InputField::InputType inputType);
    void SetChildInputFieldInputType(std::string_view name, InputField::CharacterValidation validation);
    void SetChildTextMesh_InputFieldInputType(std::string_view name, MeshInputField::CharacterValidation validation);

    /// Finds or adds the child's style-state behaviour and applies the state. One it adds takes the GUI settings'
    /// default group of that name (the first for an empty name); when there is none it logs an error and stops.
    void SetChildGraphicStyleState(std::string_view name, const std::string& stateName, std::string_view stateGroupName,
                                   bool reset, bool runStateChangeAnim);

    // Tween proxies, kept in the widget's cache; nothing before the widget's first tween.
    /// Returns the cache's answer, the proxy's id.
    int AddTweenProxyToCache(const Ref<TweenProxy>& proxy);
    void KillTweenProxyWithId(int id, bool complete);
    void StopTweenProxyWidthId(int id);
    void SetTweenerProxySetLoops(int id, int loops, LoopType loopType);
    void KillAllTweenProxy();
    /// The authored tween of that object, or none.
    static Ref<TweenAnimation> GetTweenAnimation(const Ref<SceneObject>& sceneObject);
    /// Raises the error of `GetChildComponent` when the child has none.
    Ref<TweenAnimation> GetChildTweenAnimation(std::string_view name);

    // Tween shortcuts: each makes the tweening library's tween of the same name on the target, under its defaults,
    // wraps it, keeps it in the widget's cache and returns it.
    Ref<TweenerProxy> DOMove(const Ref<Transform>& target, float x, float y, float z, float duration,
                             bool snapping = false);
    Ref<TweenerProxy> DOLocalMove(const Ref<Transform>& target, float x, float y, float z, float duration,
                                  bool snapping = false);
    Ref<TweenerProxy> DOLocalMoveX(const Ref<Transform>& target, float endValue, float duration, bool snapping = false);
    Ref<TweenerProxy> DOLocalMoveY(const Ref<Transform>& target, float endValue, float duration, bool snapping = false);
    Ref<TweenerProxy> DOLocalMoveZ(const Ref<Transform>& target, float endValue, float duration, bool snapping = false);
    Ref<TweenerProxy> DORotate(const Ref<Transform>& target, float x, float y, float z, float duration,
                               RotateMode mode = RotateMode::Fast);
    Ref<TweenerProxy> DOLocalRotate(const Ref<Transform>& target, float x, float y, float z, float duration,
                                    RotateMode mode = RotateMode::Fast);
    Ref<TweenerProxy> DOScale(const Ref<Transform>& target, float endValue, float duration);
    Ref<TweenerProxy> DOScaleX(const Ref<Transform>& target, float endValue, float duration);
    Ref<TweenerProxy> DOScaleY(const Ref<Transform>& target, float endValue, float duration);
    Ref<TweenerProxy> DOScaleZ(const Ref<Transform>& target, float endValue, float duration);
    Ref<TweenerProxy> DOLookAt(const Ref<Transform>& target, Vector3 towards, float duration,
                               AxisConstraint axisConstraint = AxisConstraint::None,
                               std::optional<Vector3> up = std::nullopt);
    Ref<SequenceProxy> DOJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower, int numJumps,
                              float duration, bool snapping = false);
    Ref<SequenceProxy> DOLocalJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower, int numJumps,
                                   float duration, bool snapping = false);
    Ref<TweenerProxy> DOShakePosition(const Ref<Transform>& target, float duration, float strength = 1.0f,
                                      int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                      bool fadeOut = true);
    Ref<TweenerProxy> DOShakeRotation(const Ref<Transform>& target, float duration, float strength = 90.0f,
                                      int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    Ref<TweenerProxy> DOShakeScale(const Ref<Transform>& target, float duration, float strength = 1.0f,
                                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    Ref<TweenerProxy> DOPunchPosition(const Ref<Transform>& target, Vector3 punch, float duration, int vibrato = 10,
                                      float elasticity = 1.0f, bool snapping = false);
    Ref<TweenerProxy> DOPunchRotation(const Ref<Transform>& target, Vector3 punch, float duration, int vibrato = 10,
                                      float elasticity = 1.0f);
    Ref<TweenerProxy> DOPunchScale(const Ref<Transform>& target, Vector3 punch, float duration, int vibrato = 10,
                                   float elasticity = 1.0f);
    /// A graphic, a mesh text among them.
    Ref<TweenerProxy> DOColor(const Ref<Graphic>& target, float r, float g, float b, float a, float duration);
    Ref<TweenerProxy> DOFade(const Ref<Graphic>& target, float endValue, float duration);
    Ref<TweenerProxy> DOFade(const Ref<CanvasGroup>& target, float endValue, float duration);
    Ref<TweenerProxy> DOValue(const Ref<Slider>& target, float endValue, float duration, bool snapping = false);
    Ref<TweenerProxy> DOAnchorPosX(const Ref<RectTransform>& target, float endValue, float duration,
                                   bool snapping = false);
    Ref<TweenerProxy> DOAnchorPosY(const Ref<RectTransform>& target, float endValue, float duration,
                                   bool snapping = false);
    Ref<TweenerProxy> DOAnchorPos(const Ref<RectTransform>& target, float x, float y, float duration,
                                  bool snapping = false);
    Ref<TweenerProxy> DOShakeAnchorPos(const Ref<RectTransform>& target, float duration, float strength = 100.0f,
                                       int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                       bool fadeOut = true,
                                       ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
    Ref<TweenerProxy> DOSizeDelta(const Ref<RectTransform>& target, float x, float y, float duration,
                                  bool snapping = false);

    /// Listeners are added with += and removed with -=.
    Event<std::string_view> onClipAnimatorPlayerEventTrigger;
    Event<> OnAnimatorComplete;
    /// Receives the tween-graph events that the widget does not handle itself.
    Action<std::string_view, std::string_view> onTweenGraphEvent;
    EngineEvent<> onShow;
    EngineEvent<> onHide;
    EngineEvent<> onLoad;
    EngineEvent<> onReparent;
    Ref<AssetHandleHolder> assetHandleHolder;
    Ref<Transform> childWindowRoot;
    HideType hideType = HideType::scale;

protected:
    void OnDestroy() override;
    /// Returns the visibility module to its pool.
    void OnDestroyGUIVisibleModule();

private:
    /// Walks the list, filling unnamed entries, for the first entry of that name.
    static const PmrChildWidget* FindChild(std::vector<PmrChildWidget>& children, std::string_view name);
    static Ref<SceneObject> FindTemplate(const std::vector<Ref<SceneObject>>& templates, std::string_view name);
    Ref<Transform> CloneUnder(const Ref<SceneObject>& original, const Ref<Transform>& parent);
    /// The child's mesh-text input field, else its older one, else none.
    Ref<InputFieldBase> FindInputField(std::string_view name);
    template <class Proxy>
    Ref<Proxy> Keep(Ref<Proxy> proxy);

    Ref<PmrWidgetComponentCache> m_PmrWidgetComponentCache;
    Ref<Transform> m_CachedTransform;
    std::vector<PmrChildWidget> m_ChildTransformArray;
    Ref<Engine::ClipAnimator> m_CachedClipAnimatorPlayer;
    bool m_HasClipAnimatorPlayer = true;
    std::vector<PmrChildWidget> m_ChildWindowParentTransformArray;
    std::vector<Ref<SceneObject>> m_ComponentArray;
    Ref<TweenProxyCache> m_TweenProxyCache;
    CanvasGroupInteractableChange m_OnCanvasGroupInteractableChange;
    bool m_HasTweenGraph = true;
    Ref<ITweenGraphController> m_CachedTweenGraph;
    bool m_HasUITransition = true;
    Ref<PmrRedDotGroupBehaviour> m_CacheRedDotGroupBehaviour;
    std::vector<Ref<SceneObject>> m_TemplateArray;
    Ref<IPmrWidgetScript> m_WidgetScript;
    Ref<PmrSpriteMaterialGroup> m_SpriteMaterialGroup;
    Ref<PmrSpriteMaterial> m_SpriteMaterial;
    Ref<GUIVisibleModule> m_GUIVisibleModule;
};

/// A widget that names the game-code script type its tools generate; the framework does not read the names.
class PmrWidgetWithScriptTypeName : public PmrWidgetBase
{
    PMR_DESCRIBED;

public:
    std::string scriptTypeName;
    std::string assemblyName;
};

class PmrWidgetBehaviour : public PmrWidgetWithScriptTypeName
{
    PMR_DESCRIBED;
};

/// A cell of a list.
class PmrCellWidgetBehaviour : public PmrWidgetBehaviour
{
    PMR_DESCRIBED;
};

class PmrComponentBehaviour : public PmrWidgetWithScriptTypeName
{
    PMR_DESCRIBED;
};

class PmrPanelBehaviour : public PmrWidgetWithScriptTypeName
{
    PMR_DESCRIBED;
};

} // namespace Palomir
