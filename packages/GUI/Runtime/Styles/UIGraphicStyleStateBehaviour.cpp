/*
 * Switches a graphic between named states and keeps what has to outlive a single switch. Apply
 * finds the state in the group and lets it run its own steps, then FireStateEvents runs the old
 * state's leave event, puts material, colour and font keyword on the graphic, and runs the new
 * state's enter event last. Handlers may call Apply again from inside an event, so a serial number
 * tells an outer switch that a newer one has replaced it. Running tweens, the instanced material,
 * the sprite material group and the last font keyword are shared between calls.
 */
#include "GUI/Runtime/Styles/UIGraphicStyleStateBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Image.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT_ENUM(SpriteMaterialApplyMode, None, BeforeStyleStateMaterial, OverwriteStyleStateMaterial,
                 AfterStyleStateMaterial);

PMR_REFLECT(UIGraphicStyleStateBehaviour::GraphicStyleStateChangeEvent)
{
    PMR_FIELD(stateName);
    PMR_FIELD(spriteMaterialApplyMode);
    PMR_FIELD(spriteMaterialGroupID);
    PMR_FIELD(spriteMaterialID);
    PMR_FIELD(stateEnterEvent);
    PMR_FIELD(stateLeaveEvent);
}

PMR_REFLECT(UIGraphicStyleStateBehaviour, Behaviour)
{
    PMR_FIELD(initialStateName);
    PMR_FIELD(aquireSpriteMaterialGroupFromWindows);
    PMR_FIELD(m_LocalSpriteMaterialGroup);
    PMR_FIELD(m_GraphicStyleStateChangeEvent);
    PMR_FIELD(currentState);
    PMR_FIELD(group);
}

// The graphic must be fetched before Apply, which hands it to the state. An assigned currentState
// takes precedence over the initial name, and neither start plays the scale animation.
void UIGraphicStyleStateBehaviour::Awake()
{
    m_Graphic = GetComponent<Graphic>();
    if (currentState)
    {
        Apply(currentState->stateName(), true, false);
    }
    else if (!initialStateName.empty())
    {
        AquireSpriteMaterialGroup();
        Apply(initialStateName, true, false);
    }
}

void UIGraphicStyleStateBehaviour::OnDestroy()
{
    if (m_InstancedMaterial)
    {
        DestroyImmediate(m_InstancedMaterial);
        m_InstancedMaterial = nullptr;
    }
    // The list is emptied before the killing starts, so a completion callback run by Kill would
    // erase from the empty member and not from the vector being walked.
    const std::vector<Tween> running = std::move(m_RunningTweener);
    m_RunningTweener.clear();
    for (const Tween& tween : running)
    {
        tween.Kill();
    }
}

void UIGraphicStyleStateBehaviour::Apply(const std::string& stateName, bool reset, bool runStateChangeAnim)
{
    // Forgetting the name lets the same state be applied again. It also leaves no old name, so a
    // reset fires no leave event.
    if (reset)
    {
        m_CurrentStateName.reset();
    }
    // Before the first switch the optional is empty and equals no string, so even an empty name
    // passes this test once.
    if (m_CurrentStateName == stateName)
    {
        return;
    }
    // This has to come before the state's own Apply, which asks this behaviour for the group.
    AquireSpriteMaterialGroup();
    Ref<UIGraphicStyleState> found;
    // A name that the group lacks leaves currentState as it was, yet the name still takes force
    // below and its events still fire.
    if (group && group->Find(stateName, found))
    {
        currentState = found;
        found->Apply(m_Graphic, *this, runStateChangeAnim);
    }
    // The name is in force before the events fire, so that a handler that applies another state leaves this one,
    // and its state stands.
    const std::string oldName = std::exchange(m_CurrentStateName, stateName).value_or(std::string());
    // Raising the serial marks this switch as the latest; the value passed along is compared again
    // after the leave event.
    FireStateEvents(oldName, stateName, ++m_ApplySerial);
}

// A null source changes nothing and returns the present instance, which is null until a first copy
// was made. Later sources are written into the same instance, so references handed out earlier
// stay valid and show the new properties.
Ref<Material> UIGraphicStyleStateBehaviour::GetInstancedMaterial(const Ref<Material>& source)
{
    if (!source)
    {
        return m_InstancedMaterial;
    }
    if (!m_HasCreateInstancedMaterial || !m_InstancedMaterial)
    {
        m_InstancedMaterial = source->Copy();
        m_HasCreateInstancedMaterial = true;
    }
    else
    {
        m_InstancedMaterial->shader = source->shader;
        m_InstancedMaterial->CopyPropertiesFrom(*source);
    }
    return m_InstancedMaterial;
}

void UIGraphicStyleStateBehaviour::RegisterTween(const Tween& tween)
{
    m_RunningTweener.push_back(tween);
    // A weak reference, so that a pending completion callback neither keeps the behaviour alive
    // nor touches it once it is gone.
    const Weak<UIGraphicStyleStateBehaviour> self(this);
    tween.OnComplete([self, tween] {
        if (const Ref<UIGraphicStyleStateBehaviour> owner = self.Lock())
        {
            std::erase(owner->m_RunningTweener, tween);
        }
    });
}

// Looks for the group at most once: -1 means not tried, 0 tried without a result, 1 found. When a
// parent widget exists, its group replaces the local one, even if it is null.
void UIGraphicStyleStateBehaviour::AquireSpriteMaterialGroup()
{
    if (!aquireSpriteMaterialGroupFromWindows || m_HasAquireSpriteMaterialGroup != -1)
    {
        return;
    }
    // Set before the search, so that a failed search is not repeated on each switch.
    m_HasAquireSpriteMaterialGroup = 0;
    if (const auto widget = GetComponentInParent<PmrWidgetBase>(true))
    {
        m_LocalSpriteMaterialGroup = widget->spriteMaterialGroup();
        if (m_LocalSpriteMaterialGroup)
        {
            m_HasAquireSpriteMaterialGroup = 1;
        }
    }
}

void UIGraphicStyleStateBehaviour::FireStateEvents(const std::string& oldName, const std::string& newName,
                                                   std::uint32_t serial)
{
    if (!m_GraphicStyleStateChangeEvent)
    {
        // Without records there are no events to run, but the state's look still has to reach the
        // graphic.
        ApplyPlainLook();
        return;
    }
    // Held by index: a listener may change the records.
    auto& records = *m_GraphicStyleStateChangeEvent;
    std::optional<std::size_t> oldRecord;
    std::optional<std::size_t> newRecord;
    for (std::size_t index = 0; index < records.size(); ++index)
    {
        // An empty old name means a first switch or a reset, and must not match a record whose
        // name is empty. Of several records with one name, the first counts.
        if (!oldRecord && !oldName.empty() && records[index].stateName == oldName)
        {
            oldRecord = index;
        }
        if (!newRecord && records[index].stateName == newName)
        {
            newRecord = index;
        }
    }
    if (oldRecord)
    {
        const GraphicStyleStateChangeEvent& record = records[*oldRecord];
        // A record that applied a sprite material may have left an override sprite on the image,
        // so it is taken off before the next look is set.
        if (record.spriteMaterialApplyMode != SpriteMaterialApplyMode::None)
        {
            if (const auto image = m_Graphic.As<Image>())
            {
                image->setOverrideSprite(nullptr);
            }
        }
        // The event is copied because a listener may change the records, which could destroy the
        // event while it runs.
        const StateChangeEvent leave = record.stateLeaveEvent;
        leave();
        // A higher serial means that the leave handler applied another state. That inner switch
        // has finished its look and events, so going on here would overwrite them.
        if (serial != m_ApplySerial || !m_GraphicStyleStateChangeEvent)
        {
            return;
        }
    }
    // The index was found before the leave event ran, so it is checked against the present size;
    // if the list has shrunk below it, the plain look is applied.
    if (newRecord && *newRecord < records.size())
    {
        ApplyLookWithRecord(records[*newRecord]);
        const StateChangeEvent enter = records[*newRecord].stateEnterEvent;
        // Runs last, so that a handler sees the finished look and may switch again without this
        // call overwriting the result.
        enter();
        return;
    }
    ApplyPlainLook();
}

void UIGraphicStyleStateBehaviour::ApplyPlainLook()
{
    ApplyStateMaterial();
    ApplyStateColor();
    ApplyKeyword();
}

// A mesh text takes only colour and keyword, so its material stays untouched. For other graphics
// the mode decides the order of the two material steps, and the later step wins wherever both set
// the same thing.
void UIGraphicStyleStateBehaviour::ApplyLookWithRecord(const GraphicStyleStateChangeEvent& record)
{
    if (m_Graphic.As<MeshText>())
    {
        ApplyStateColor();
        ApplyKeyword();
        return;
    }
    switch (record.spriteMaterialApplyMode)
    {
    case SpriteMaterialApplyMode::None:
        ApplyStateMaterial();
        break;
    // The state's material is set last and so is the one that stays.
    case SpriteMaterialApplyMode::BeforeStyleStateMaterial:
        ApplyRecordSpriteMaterial(record);
        ApplyStateMaterial();
        break;
    case SpriteMaterialApplyMode::OverwriteStyleStateMaterial:
        ApplyRecordSpriteMaterial(record);
        break;
    case SpriteMaterialApplyMode::AfterStyleStateMaterial:
        ApplyStateMaterial();
        ApplyRecordSpriteMaterial(record);
        break;
    }
    ApplyStateColor();
    ApplyKeyword();
}

void UIGraphicStyleStateBehaviour::ApplyRecordSpriteMaterial(const GraphicStyleStateChangeEvent& record)
{
    if (record.spriteMaterialID.empty() || !m_Graphic.As<Image>() || !m_LocalSpriteMaterialGroup)
    {
        return;
    }
    m_LocalSpriteMaterialGroup->Apply(std::optional<std::string_view>(record.spriteMaterialGroupID),
                                      record.spriteMaterialID, m_Graphic);
}

void UIGraphicStyleStateBehaviour::ApplyStateMaterial()
{
    if (currentState && m_Graphic)
    {
        m_Graphic->setMaterial(currentState->material);
    }
}

void UIGraphicStyleStateBehaviour::ApplyStateColor()
{
    if (currentState && m_Graphic)
    {
        m_Graphic->color = currentState->color;
    }
}

// Swaps the previous keyword for the new one on the child texts' shared materials, so other texts
// using the same material change too. Going from "GLOW" to an empty keyword only disables "GLOW".
void UIGraphicStyleStateBehaviour::ApplyKeyword()
{
    // Without a state there is no keyword to read; the last one stays on.
    if (!currentState)
    {
        return;
    }
    const std::string keyword = currentState->fontMaterialKeyword;
    if (keyword == m_LastMaterialKeyword)
    {
        return;
    }
    // The texts are gathered at the first keyword change and kept; a search that found none is
    // repeated at the next change.
    if (m_ChildText.empty())
    {
        GetComponentsInChildren<MeshText>(true, m_ChildText);
    }
    for (const Ref<MeshText>& text : m_ChildText)
    {
        const Ref<Material> material = text ? text->fontSharedMaterial() : nullptr;
        if (!material)
        {
            continue;
        }
        // Several texts may share one material. Disabling the old keyword and enabling the new one
        // again gives the same result, so repeats do no harm.
        if (!m_LastMaterialKeyword.empty())
        {
            material->DisableKeyword(m_LastMaterialKeyword);
        }
        if (!keyword.empty())
        {
            material->EnableKeyword(keyword);
        }
    }
    m_LastMaterialKeyword = keyword;
}

} // namespace Palomir
