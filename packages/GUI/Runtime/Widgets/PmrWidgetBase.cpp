/*
 * Gives a widget's script access to its named children, templates, visibility, transitions and
 * animations. Child access by name runs through TryGetChildTransform, which raises on an unlisted
 * name, and the creation methods all end in CloneUnder, which raises on a missing template.
 * Helpers such as the component cache, the visibility module and the tween proxies are made on
 * first use. The tween graph, the transitions and the clip animator each have a flag that starts
 * true and turns false once a search finds nothing, which ends further searching. OnDestroy gives
 * the pooled helpers back and drops the handlers before the base class is torn down.
 */
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Core/Runtime/Pools/TempList.h"
#include "Core/Runtime/Scripts/PmrUpdateScriptBehaviour.h"
#include "GUI/Runtime/RedDots/PmrRedDotGroupBehaviour.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/Transitions/UITransitionBehaviour.h"
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxy.h"
#include "GUI/Runtime/Widgets/PmrWidgetComponentCache.h"
#include "UIAnimation/ClipAnimator.h"

namespace Palomir
{

PMR_REFLECT(PmrChildWidget)
{
    PMR_FIELD(widgetName);
    PMR_FIELD(transform);
    PMR_FIELD(widgetType);
}

PMR_REFLECT_ENUM(TryGetAndAddResult, Error, Get, Add);

// Lists the authored fields. The lazily filled caches, the search flags and the bound script are
// not among them.
PMR_REFLECT(PmrWidgetBase, PmrBehaviourInternal, IPmrWidget, ITweenGraphEventHandler, ISpriteMaterialGroupOwner)
{
    PMR_FIELD(m_ChildTransformArray);
    PMR_FIELD(childWindowRoot);
    PMR_FIELD(m_ChildWindowParentTransformArray);
    PMR_FIELD(m_ComponentArray);
    PMR_FIELD(onShow);
    PMR_FIELD(onHide);
    PMR_FIELD(onLoad);
    PMR_FIELD(onReparent);
    PMR_FIELD(m_TemplateArray);
    PMR_FIELD(m_SpriteMaterialGroup);
    PMR_FIELD(m_SpriteMaterial);
    PMR_FIELD(hideType);
}

PMR_REFLECT(PmrWidgetWithScriptTypeName, PmrWidgetBase)
{
    PMR_FIELD(scriptTypeName);
    PMR_FIELD(assemblyName);
}

PMR_REFLECT(PmrWidgetBehaviour, PmrWidgetWithScriptTypeName)
{
}

PMR_REFLECT(PmrCellWidgetBehaviour, PmrWidgetBehaviour)
{
}

PMR_REFLECT(PmrComponentBehaviour, PmrWidgetWithScriptTypeName)
{
}

PMR_REFLECT(PmrPanelBehaviour, PmrWidgetWithScriptTypeName)
{
}

// "Btn (1)#Close" gives "Btn__1_": the tag is cut at the '#', then the blank and both brackets are
// replaced. The search starts at index 1, so "#Title" has no tag and comes back unchanged, and "My
// Btn" keeps its blank because replacement happens only after a cut.
std::string PmrChildWidget::SyncName(const Ref<Transform>& transform)
{
    std::string name = transform->name();
    const std::size_t hash = name.find('#', 1);
    if (hash == std::string::npos)
    {
        return name;
    }
    name.resize(hash);
    for (char& c : name)
    {
        if (c == '(' || c == ')' || c == ' ')
        {
            c = '_';
        }
    }
    return name;
}

// The holder is made up front, so OnDestroy can release it even when no asset handle was ever
// stored.
PmrWidgetBase::PmrWidgetBase() : assetHandleHolder(New<AssetHandleHolder>())
{
}

void PmrWidgetBase::BindTargetScript(const Ref<IPmrBehaviourScript>& script)
{
    PmrBehaviourInternal::BindTargetScript(script);
    // The cast gives none for a script of another kind, so binding such a script also clears the
    // widget script bound before it.
    m_WidgetScript = script.As<IPmrWidgetScript>();
}

void PmrWidgetBase::UnbindTargetScript()
{
    PmrBehaviourInternal::UnbindTargetScript();
    m_WidgetScript = nullptr;
}

void PmrWidgetBase::EnableBehaviours(bool enabled)
{
    setEnabled(enabled);
    // The relay is a separate component with its own enabled state, so switching the widget alone
    // would leave it as it was. A widget without a relay skips this step.
    if (const Ref<PmrUpdateScriptBehaviour>& relay = updateBehaviour())
    {
        relay->setEnabled(enabled);
    }
}

void PmrWidgetBase::Initialize()
{
    InitializeWidgetComponentCache();
}

// Never returns none: after a release, the next call takes another cache from the pool.
const Ref<PmrWidgetComponentCache>& PmrWidgetBase::widgetComponentCache()
{
    InitializeWidgetComponentCache();
    return m_PmrWidgetComponentCache;
}

void PmrWidgetBase::InitializeWidgetComponentCache()
{
    if (!m_PmrWidgetComponentCache)
    {
        m_PmrWidgetComponentCache = PmrWidgetComponentCache::Get();
    }
}

void PmrWidgetBase::ReleaseWidgetComponentCache()
{
    // The member is emptied before the cache goes back, so a second release finds nothing and
    // cannot return the same cache to the pool twice.
    if (Ref<PmrWidgetComponentCache> cache = std::exchange(m_PmrWidgetComponentCache, nullptr))
    {
        cache->Recycle();
    }
}

const std::string& PmrWidgetBase::name() const
{
    // The qualified call is needed: a plain name() would call this override again without end.
    return PmrBehaviourInternal::name();
}

// The result points into the list, so it holds only until the list is changed. Of entries with the
// same name the first wins, and the walk stops there, leaving later unnamed entries unfilled until
// a longer walk reaches them.
const PmrChildWidget* PmrWidgetBase::FindChild(std::vector<PmrChildWidget>& children, std::string_view name)
{
    // By index: the entries are filled in as the walk goes, and kept.
    for (std::size_t i = 0; i < children.size(); ++i)
    {
        PmrChildWidget& child = children[i];
        // Filled before the comparison, so an entry authored without a name can match on this same
        // walk. Since the name is kept, renaming the object later does not change the name it is
        // found by. An entry with neither name nor transform stays unnamed.
        if (child.widgetName.empty() && child.transform)
        {
            child.widgetName = child.transform->name();
        }
        if (child.widgetName == name)
        {
            return &child;
        }
    }
    return nullptr;
}

bool PmrWidgetBase::TryGetChildTransform(std::string_view name, Ref<Transform>& transform)
{
    if (name.empty())
    {
        transform = cachedTransform();
        return true;
    }
    if (const PmrChildWidget* child = FindChild(m_ChildTransformArray, name))
    {
        // A listed entry may have no transform; the answer is then true with none, which is why
        // callers such as GetCommonComponent test the transform as well.
        transform = child->transform;
        return true;
    }
    // The message says that the child of this name was not found in the window named after this
    // object.
    throw Error("在" + sceneObject()->name() + "窗口没有找到" + std::string(name) + "子节点");
}

Ref<Transform> PmrWidgetBase::GetChildTransform(std::string_view name)
{
    Ref<Transform> transform;
    TryGetChildTransform(name, transform);
    return transform;
}

bool PmrWidgetBase::TryGetChildSceneObject(std::string_view name, Ref<SceneObject>& sceneObject)
{
    Ref<Transform> transform;
    const bool isFound = TryGetChildTransform(name, transform);
    // Overwrites the output with none for an entry without a transform, so no earlier value is
    // left in it.
    sceneObject = transform ? transform->sceneObject() : nullptr;
    return isFound;
}

Ref<SceneObject> PmrWidgetBase::GetChildSceneObject(std::string_view name)
{
    Ref<SceneObject> child;
    TryGetChildSceneObject(name, child);
    return child;
}

// The child is looked up before the type, so an unlisted name raises even when the type name is
// unknown. An unknown type on a listed child gives none.
Ref<Component> PmrWidgetBase::GetCommonComponent(std::string_view name, std::string_view typeName)
{
    const Ref<Transform> child = GetChildTransform(name);
    const Type* type = Type::Find(typeName);
    return type && child ? child->GetComponent(*type) : nullptr;
}

Ref<Component> PmrWidgetBase::GetCommonComponent(std::string_view name, const Type& type)
{
    const Ref<Transform> child = GetChildTransform(name);
    return child ? child->GetComponent(type) : nullptr;
}

bool PmrWidgetBase::TryGetChildComponent(std::string_view name, const Type& type, Ref<Component>& component)
{
    // The output is written in both cases, and is none when the answer is false.
    component = GetCommonComponent(name, type);
    return static_cast<bool>(component);
}

Ref<Component> PmrWidgetBase::GetChildComponent(std::string_view name, const Type& type)
{
    Ref<Component> component;
    if (!TryGetChildComponent(name, type, component))
    {
        throw Error("Unable to find ChildComponent Of " + std::string(name));
    }
    return component;
}

// The answer is either Get or Add; Error is not returned from here, since an unlisted name raises
// during the look-up instead.
TryGetAndAddResult PmrWidgetBase::TryGetAndAddChildComponent(std::string_view name, const Type& type,
                                                             Ref<Component>& component)
{
    if (TryGetChildComponent(name, type, component))
    {
        return TryGetAndAddResult::Get;
    }
    component = GetChildSceneObject(name)->AddComponent(type);
    return TryGetAndAddResult::Add;
}

void PmrWidgetBase::SetChildTransform(std::string_view name, const Ref<Transform>& transform)
{
    // The walk does not stop at a match, so duplicates of the name all point at the new transform.
    // The authored widgetType of a replaced entry is emptied.
    for (PmrChildWidget& child : m_ChildTransformArray)
    {
        if (child.widgetName == name)
        {
            child = {std::string(name), transform, {}};
        }
    }
    // Components cached by child name may belong to the transform just replaced, so the cache is
    // emptied after the list has changed. This happens even when no entry matched.
    widgetComponentCache()->ClearCache();
}

void PmrWidgetBase::SetChildActive(std::string_view name, bool active)
{
    const Ref<SceneObject> child = GetChildSceneObject(name);
    // Compares the child's own flag, not whether its parents are active, so a child under an
    // inactive parent is still switched when its own flag differs.
    if (child->activeSelf() != active)
    {
        child->SetActive(active);
    }
}

const Ref<Transform>& PmrWidgetBase::cachedTransform()
{
    if (!m_CachedTransform)
    {
        m_CachedTransform = transform();
    }
    return m_CachedTransform;
}

Vector3 PmrWidgetBase::WorldPos()
{
    return cachedTransform()->position();
}

void PmrWidgetBase::setWorldPos(Vector3 position)
{
    cachedTransform()->setPosition(position);
}

Ref<SceneObject> PmrWidgetBase::sceneObject() const
{
    return PmrBehaviourInternal::sceneObject();
}

Ref<SceneObject> PmrWidgetBase::FindTemplate(const std::vector<Ref<SceneObject>>& templates, std::string_view name)
{
    for (const Ref<SceneObject>& candidate : templates)
    {
        // Empty slots in the authored list are passed over.
        if (candidate && candidate->name() == name)
        {
            return candidate;
        }
    }
    return nullptr;
}

Ref<SceneObject> PmrWidgetBase::GetTemplate(std::string_view name) const
{
    return FindTemplate(m_TemplateArray, name);
}

Ref<SceneObject> PmrWidgetBase::GetTemplate(int index) const
{
    // With three templates, 0 to 2 are accepted, while -1 and 3 raise. std::ssize is signed, so
    // the comparison with the int index has no sign conversion. A slot inside the range may still
    // be empty and is returned as none.
    if (index < 0 || index >= std::ssize(m_TemplateArray))
    {
        throw RangeError("template index " + std::to_string(index) + " is outside the " +
                         std::to_string(m_TemplateArray.size()) + " templates");
    }
    return m_TemplateArray[static_cast<std::size_t>(index)];
}

// The shared end of the creation methods: a template name that matched nothing arrives here as
// none and becomes an ArgumentError before anything is cloned.
Ref<Transform> PmrWidgetBase::CloneUnder(const Ref<SceneObject>& original, const Ref<Transform>& parent)
{
    if (!original)
    {
        throw ArgumentError("there is no template to clone");
    }
    return CloneUtility::CloneSceneObject(original, parent, false)->transform();
}

Ref<Transform> PmrWidgetBase::CreateFromTemplate(std::string_view templateName, std::string_view childName)
{
    const Ref<SceneObject> original = GetTemplate(templateName);
    // The parent is looked up before CloneUnder runs, so when both names are wrong the error is
    // the one for the child.
    return CloneUnder(original, GetChildTransform(childName));
}

Ref<SceneObject> PmrWidgetBase::InstantiateTemplate(std::string_view templateName, std::string_view childName)
{
    return CreateFromTemplate(templateName, childName)->sceneObject();
}

Ref<RectTransform> PmrWidgetBase::CreateFromRectTransformTemplate(std::string_view templateName,
                                                                  std::string_view childName)
{
    return CreateFromTemplate(templateName, childName).As<RectTransform>();
}

Ref<RectTransform> PmrWidgetBase::CreateFromRectTransformTemplate(std::string_view templateName,
                                                                  std::string_view childName, Vector2 anchoredPosition)
{
    const Ref<RectTransform> clone = CreateFromRectTransformTemplate(templateName, childName);
    // A clone with a plain transform is still created under the child; only the position is
    // skipped, and the caller receives none.
    if (clone)
    {
        clone->anchoredPosition = anchoredPosition;
    }
    return clone;
}

Ref<PmrWidgetBase> PmrWidgetBase::CreateWidgetFromTemplate(std::string_view templateName, std::string_view childName,
                                                           bool setActive)
{
    const Ref<SceneObject> clone = InstantiateTemplate(templateName, childName);
    // Templates may be authored inactive, so the clone's own flag decides whether it needs
    // activating. The result is none when the clone's root carries no widget, though the clone
    // itself exists by then.
    if (setActive && !clone->activeSelf())
    {
        clone->SetActive(true);
    }
    return clone->GetComponent<PmrWidgetBase>();
}

Ref<SceneObject> PmrWidgetBase::GetComponentTemplate(std::string_view name) const
{
    return FindTemplate(m_ComponentArray, name);
}

Ref<Transform> PmrWidgetBase::CreateFromComponentTemplate(std::string_view name, std::string_view childName)
{
    const Ref<SceneObject> original = GetComponentTemplate(name);
    return CloneUnder(original, GetChildTransform(childName));
}

Ref<Transform> PmrWidgetBase::CreateFromComponentTemplate(std::string_view name, const Ref<Transform>& parent)
{
    // The parent is taken as given, without a look-up, so it need not be listed as a child.
    return CloneUnder(GetComponentTemplate(name), parent);
}

Ref<SceneObject> PmrWidgetBase::InstantiateComponentTemplate(std::string_view name, std::string_view childName)
{
    return CreateFromComponentTemplate(name, childName)->sceneObject();
}

Ref<SceneObject> PmrWidgetBase::InstantiateComponentTemplate(std::string_view name, const Ref<Transform>& parent)
{
    return CreateFromComponentTemplate(name, parent)->sceneObject();
}

void PmrWidgetBase::SetChildWindowDefaultRoot()
{
    if (!childWindowRoot)
    {
        childWindowRoot = cachedTransform();
    }
}

bool PmrWidgetBase::TryGetChildWindowParent(std::string_view name, Ref<Transform>& transform)
{
    if (name.empty())
    {
        transform = cachedTransform();
        return true;
    }
    if (const PmrChildWidget* child = FindChild(m_ChildWindowParentTransformArray, name))
    {
        transform = child->transform;
        return true;
    }
    // Cleared so that a caller reusing its variable does not go on with the transform of an
    // earlier look-up.
    transform = nullptr;
    return false;
}

void PmrWidgetBase::SetVisible(bool visible)
{
    // hideType is read only when the module is taken, so changing it afterwards has no effect
    // while the widget holds that module.
    if (!m_GUIVisibleModule)
    {
        m_GUIVisibleModule = GUIVisibleModule::Get(sceneObject(), hideType);
    }
    m_GUIVisibleModule->SetVisible(visible);
}

// The four types handled here are not passed on to onTweenGraphEvent. The visibility types ignore
// the name, while the transition types use it as the group name.
void PmrWidgetBase::InvokeTweenGraphEvent(std::string_view type, std::string_view name)
{
    if (type == PmrWidgetStringEventKeys::UITransitionPlayFoward)
    {
        PlayUITransition(name, UITransitionPlayMode::Foward);
    }
    else if (type == PmrWidgetStringEventKeys::UITransitionPlayBackward)
    {
        PlayUITransition(name, UITransitionPlayMode::Backward);
    }
    else if (type == PmrWidgetStringEventKeys::WidgetInvisible)
    {
        SetVisible(false);
    }
    else if (type == PmrWidgetStringEventKeys::WidgetVisible)
    {
        SetVisible(true);
    }
    else if (onTweenGraphEvent)
    {
        // Held over the call, which may replace it.
        const Action<std::string_view, std::string_view> handler = onTweenGraphEvent;
        handler(type, name);
    }
}

bool PmrWidgetBase::SwitchTweenGraph(std::string graphName, bool rewindOldGraph, bool playNewGraph)
{
    if (!m_HasTweenGraph)
    {
        return false;
    }
    // The flag and the pointer give three states: not searched yet, found, and absent. Absent is
    // final, so a controller added to the object after a failed search is not picked up.
    if (!m_CachedTweenGraph)
    {
        m_CachedTweenGraph = PmrBehaviourInternal::sceneObject()->GetComponent<ITweenGraphController>();
    }
    if (!m_CachedTweenGraph)
    {
        m_HasTweenGraph = false;
        return false;
    }
    return m_CachedTweenGraph->SwitchGraph(std::move(graphName), rewindOldGraph, playNewGraph);
}

void PmrWidgetBase::PlayUITransition(std::string_view groupName, UITransitionPlayMode playMode)
{
    if (!m_HasUITransition)
    {
        return;
    }
    // A pooled list of its own, since a transition's play may reach another widget's.
    std::vector<Ref<UITransitionBehaviour>> transitions = ListPool<Ref<UITransitionBehaviour>>::Get();
    // Returns the list to the pool even when a transition's play raises. It runs at the end of the
    // scope, after the last statement has read the list, so the move does not empty it too early.
    const ScopeExit release([&] { ListPool<Ref<UITransitionBehaviour>>::Release(std::move(transitions)); });
    GetComponentsInChildren<UITransitionBehaviour>(false, transitions);
    for (std::size_t i = 0; i < transitions.size(); ++i)
    {
        if (const Ref<UITransitionBehaviour>& transition = transitions[i])
        {
            transition->Play(groupName, playMode);
        }
    }
    // Every search renews the flag, so any call that finds nothing, not just the first, stops the
    // later ones. Transitions under inactive objects are not searched for and do not count.
    m_HasUITransition = !transitions.empty();
}

// Drops the handlers supplied from outside, so the widget no longer holds on to whatever they
// captured.
void PmrWidgetBase::OnDestroyTweenGraphEvent()
{
    m_OnCanvasGroupInteractableChange = nullptr;
    onTweenGraphEvent = nullptr;
}

bool PmrWidgetBase::TryCachedClipAnimator()
{
    if (!m_HasClipAnimatorPlayer)
    {
        return false;
    }
    if (m_CachedClipAnimatorPlayer)
    {
        return true;
    }
    m_CachedClipAnimatorPlayer = GetComponent<Engine::ClipAnimator>();
    // Stores a failed search as well, so the next call returns at the first test.
    m_HasClipAnimatorPlayer = static_cast<bool>(m_CachedClipAnimatorPlayer);
    return m_HasClipAnimatorPlayer;
}

// Completion travels from the animator to EngineAnimatorComplete, which raises OnAnimatorComplete.
// Without an animator nothing plays and this call does not raise the event, so code waiting for it
// should check hasClipAnimatorPlayer first.
void PmrWidgetBase::PlayShowClipAnimator()
{
    if (TryCachedClipAnimator())
    {
        m_CachedClipAnimatorPlayer->Play(Bind(this, &PmrWidgetBase::EngineAnimatorComplete));
    }
}

void PmrWidgetBase::ClipAnimatorPlayerEventTrigger(std::string_view text)
{
    // A raise calls the listeners it began with, so one may remove itself.
    onClipAnimatorPlayerEventTrigger(text);
}

void PmrWidgetBase::EngineAnimatorComplete()
{
    OnAnimatorComplete();
}

Ref<PmrRedDot> PmrWidgetBase::GetRedDot(std::string_view name)
{
    // Only a group that was found is remembered; after a miss the next call searches again, so a
    // group added later is picked up.
    if (!m_CacheRedDotGroupBehaviour)
    {
        const Ref<PmrRedDotGroupBehaviour> group = GetComponent<PmrRedDotGroupBehaviour>();
        if (!group)
        {
            throw FileNotFoundError("NOT PmrRedDotGroupBehaviour Found");
        }
        m_CacheRedDotGroupBehaviour = group;
    }
    Ref<PmrRedDot> redDot;
    if (!m_CacheRedDotGroupBehaviour->TryGetRedDot(name, redDot))
    {
        throw FileNotFoundError("NOT RedDot " + std::string(name) + " Found");
    }
    return redDot;
}

void PmrWidgetBase::Apply(const std::string& groupId, const std::string& materialId, const Ref<Image>& image)
{
    // An empty id means the widget's own material here, whereas in SetChildSpriteMaterialGroup it
    // means the group's first set.
    if (groupId.empty())
    {
        m_SpriteMaterial->Apply(materialId, image);
    }
    else
    {
        m_SpriteMaterialGroup->Apply(std::optional<std::string_view>(groupId), materialId, image);
    }
}

const Ref<TweenProxyCache>& PmrWidgetBase::tweenProxyCache()
{
    if (!m_TweenProxyCache)
    {
        m_TweenProxyCache = New<TweenProxyCache>();
    }
    return m_TweenProxyCache;
}

void PmrWidgetBase::OnDestroyGUIVisibleModule()
{
    // The widget lets go of the module before recycling it, so it cannot use one that already
    // serves another object. Recycle accepts none, which is the case for a widget that was never
    // hidden or shown.
    GUIVisibleModule::Recycle(std::exchange(m_GUIVisibleModule, nullptr));
}

void PmrWidgetBase::OnDestroy()
{
    assetHandleHolder->Release();
    // From here on a look-up by name raises the unlisted-name error, while the empty name still
    // gives the widget's own transform.
    m_ChildTransformArray.clear();
    // Done before the tweens are killed, so an event raised during the kill finds no game-code
    // handler on this widget.
    OnDestroyTweenGraphEvent();
    // Reads the member, since tweenProxyCache() would make a cache just to empty it. The local
    // reference keeps the cache alive through the call.
    if (const Ref<TweenProxyCache> proxies = m_TweenProxyCache)
    {
        proxies->KillAllTweenProxy();
    }
    ReleaseWidgetComponentCache();
    OnDestroyGUIVisibleModule();
    PmrBehaviourInternal::OnDestroy();
}

} // namespace Palomir
